# Writes the manual page skyvane.1 with help2man (script mode):
#   cmake -DSKYVANE=<program> -DHELP2MAN=<help2man> -DDATA_DIR=<installed data
#         folder> -DOUTPUT=<skyvane.1> -P make_man_page.cmake
# help2man reads "skyvane --help" and "skyvane --version"; the help of each
# command goes into a COMMANDS section of its own.

# Text as roff without fill: backslashes escaped, and a line that begins with
# a control character made literal.
function(as_roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(include_text "[COMMANDS]\n")
# Every command of the program's table, in its order.
# The English texts, whatever the builder's language.
set(ENV{LANGUAGE} "en")
set(ENV{LC_ALL} "C")
execute_process(COMMAND ${SKYVANE} --commands OUTPUT_VARIABLE commands RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "skyvane --commands failed (${status})")
endif()
string(REGEX REPLACE "\n$" "" commands "${commands}")
string(REPLACE "\n" ";" commands "${commands}")
foreach(command ${commands})
  execute_process(COMMAND ${SKYVANE} ${command} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "skyvane ${command} --help failed (${status})")
  endif()
  as_roff("${help}" help)
  string(APPEND include_text ".SS \"skyvane ${command}\"\n.nf\n${help}.fi\n")
endforeach()
string(APPEND include_text
  "[FILES]\n"
  ".TP\n.I Skyvane.bmp\n"
  "The clean world map that \\(lqClear\\(rq reloads, read from the current folder.\n"
  ".TP\n.I ${DATA_DIR}/Skyvane.bmp\n"
  "The installed copy, read when the current folder has no \\fISkyvane.bmp\\fR.\n"
  "[COPYRIGHT]\n"
  "Copyright \\(co the Skyvane team. License GPL-3.0-or-later: the GNU General Public\n"
  "License, version 3 or later. The world map is drawn from Natural Earth data\n"
  "(public domain).\n")
get_filename_component(dir ${OUTPUT} DIRECTORY)
set(include_file ${dir}/skyvane.h2m)
file(WRITE ${include_file} "${include_text}")

execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1
    "--name=meteor shower visibility maps"
    --include=${include_file} --output=${OUTPUT} ${SKYVANE}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed (${status})")
endif()
