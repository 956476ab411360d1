# Writes the bash and zsh completions of skyvane from the program's own table
# of commands and each command's --help (script mode):
#   cmake -DSKYVANE=<program> -DOUTPUT=<skyvane.bash> -DZSH_OUTPUT=<_skyvane>
#         -P make_completion.cmake
# `skyvane <TAB>` completes the commands, `skyvane COMMAND --<TAB>` that
# command's options; a value after an option completes as a file name.

execute_process(COMMAND ${SKYVANE} --commands OUTPUT_VARIABLE commands RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "skyvane --commands failed (${status})")
endif()
string(REGEX REPLACE "\n$" "" commands "${commands}")
string(REPLACE "\n" ";" command_list "${commands}")
string(REPLACE ";" " " command_words "${command_list}")

set(cases "")
set(zsh_cases "")
foreach(command ${command_list})
  execute_process(COMMAND ${SKYVANE} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "skyvane ${command} --help failed (${status})")
  endif()
  string(REGEX MATCHALL "--[a-z][a-z0-9-]*" options "${help}")
  list(REMOVE_DUPLICATES options)
  list(SORT options)
  string(REPLACE ";" " " options "${options}")
  string(APPEND cases "    ${command}) options=\"${options}\" ;;\n")
  string(APPEND zsh_cases "    (${command}) options=(${options}) ;;\n")
endforeach()

file(WRITE ${OUTPUT} "# bash completion for skyvane, written from the program's table of commands.
_skyvane() {
  local current=\${COMP_WORDS[COMP_CWORD]}
  if [ \"\$COMP_CWORD\" -eq 1 ]; then
    COMPREPLY=( \$(compgen -W \"${command_words} --help --version --commands --showers\" -- \"\$current\") )
    return
  fi
  local options=\"\"
  case \"\${COMP_WORDS[1]}\" in
${cases}  esac
  if [[ \"\$current\" == -* ]]; then
    COMPREPLY=( \$(compgen -W \"\$options\" -- \"\$current\") )
  else
    COMPREPLY=( \$(compgen -f -- \"\$current\") )
  fi
}
complete -o filenames -F _skyvane skyvane
")

file(WRITE ${ZSH_OUTPUT} "#compdef skyvane
# zsh completion for skyvane, written from the program's table of commands.
_skyvane() {
  if (( CURRENT == 2 )); then
    compadd -- ${command_words} --help --version --commands --showers
    return
  fi
  local -a options
  case \$words[2] in
${zsh_cases}  esac
  if [[ \$PREFIX == -* ]]; then
    compadd -- \$options
  else
    _files
  fi
}
_skyvane \"\$@\"
")
