#!/usr/bin/env zsh
# The zsh completion offers every command and each command's options:
#   check_zsh_completion.zsh SKYVANE COMPLETION_FILE
# compadd and _files are replaced by recorders, so the completion function
# runs as zsh's completion system would call it. Prints "N passed, N failed".
skyvane=$1 completion=$2
integer passed=0 failed=0
typeset -a offered
compadd() { [[ $1 == -- ]] && shift; offered+=("$@") }
_files() { offered+=(FILES) }
check() {
  if [[ $1 == yes ]]; then (( passed++ )); else (( failed++ )); print -r -- "$2"; fi
}
run() {
  offered=()
  words=("$@") CURRENT=$#
  PREFIX=${@[-1]}
  source $completion
}
run skyvane ""
for command in $($skyvane --commands); do
  (( ${offered[(Ie)$command]} )) && ok=yes || ok=no
  check $ok "skyvane <TAB> does not offer $command"
done
run skyvane night --s
for option in --shower --showers --step; do
  (( ${offered[(Ie)$option]} )) && ok=yes || ok=no
  check $ok "skyvane night $option not offered (got: $offered)"
done
(( ${offered[(Ie)--every]} )) && ok=no || ok=yes
check $ok "skyvane night offers map's --every"
run skyvane night --out ni
(( ${offered[(Ie)FILES]} )) && ok=yes || ok=no
check $ok "a value after an option is not completed as a file name"
print "$passed passed, $failed failed"
(( failed == 0 && passed > 0 ))
