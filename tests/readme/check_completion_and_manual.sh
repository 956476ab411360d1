#!/usr/bin/env bash
# The bash completion and the manual page list every command of the program:
#   check_completion_and_manual.sh SKYVANE COMPLETION_FILE MANUAL_PAGE
# `skyvane <TAB>` offers every name of `skyvane --commands`, `skyvane night
# --<TAB>` the options of night's --help, and the manual page has a section
# for each command. Prints "N passed, N failed".
set -u
skyvane=$1 completion=$2 manual=$3
passed=0 failed=0
check() {
  if [ "$1" = yes ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "$2"; fi
}
# shellcheck source=/dev/null
source "$completion"
COMP_WORDS=(skyvane "") COMP_CWORD=1
_skyvane
offered=" ${COMPREPLY[*]} "
page=$(MANWIDTH=100 man -l "$manual" 2>/dev/null)
for command in $("$skyvane" --commands); do
  [[ "$offered" == *" $command "* ]] && ok=yes || ok=no
  check $ok "skyvane <TAB> does not offer $command"
  [[ "$page" == *"skyvane $command"* ]] && ok=yes || ok=no
  check $ok "the manual page has no section for $command"
done
COMP_WORDS=(skyvane night --s) COMP_CWORD=2
_skyvane
offered=" ${COMPREPLY[*]} "
for option in --shower --showers --step; do
  [[ "$offered" == *" $option "* ]] && ok=yes || ok=no
  check $ok "skyvane night $option not offered (got:$offered)"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
