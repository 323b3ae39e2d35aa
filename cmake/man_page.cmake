# Writes the man page of tarnvale-cli from its own --help text, so the two never differ.
#   cmake -DCLI=<tarnvale-cli> -DVERSION=<x.y> -DOUT=<file.1> -P man_page.cmake
# The help text goes into the page line by line (no filling), with the characters that
# mean something to roff escaped: a backslash, a minus sign (so options stay plain
# hyphens when copied from the page) and a line that begins with a control character.
execute_process(COMMAND "${CLI}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed: ${status}")
endif()

string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

file(WRITE "${OUT}.tmp"
  ".TH TARNVALE\\-CLI 1 \"\" \"TarnVale ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n"
  "tarnvale\\-cli \\- run TarnVale searches and batch jobs without a screen\n"
  ".SH DESCRIPTION\n"
  ".nf\n"
  "${help}"
  ".fi\n")
file(RENAME "${OUT}.tmp" "${OUT}")
