# Writes the man page of tarnvale-cli from its own --help text, so the two never differ.
#   cmake -DCLI=<tarnvale-cli> -DVERSION=<x.y.z> -DOUT=<file.1> -P man_page.cmake
# The help text goes into the page line by line (no filling), with the characters that
# mean something to roff escaped: a backslash, a minus sign (so options stay plain
# hyphens when copied from the page) and a line that begins with a control character.
# Its first paragraph (the usage lines) is the SYNOPSIS, what follows up to the first
# heading the DESCRIPTION; a paragraph that begins with a line "Heading:" begins the
# section HEADING (OPTIONS, EXIT STATUS, ENVIRONMENT, FILES, EXAMPLES ...).
execute_process(COMMAND "${CLI}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed: ${status}")
endif()

string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

string(FIND "${help}" "\n\n" synopsis_end)
string(SUBSTRING "${help}" 0 ${synopsis_end} synopsis)
math(EXPR body_start "${synopsis_end} + 2")
string(SUBSTRING "${help}" ${body_start} -1 body)

string(REGEX MATCHALL "\n\n[A-Z][A-Za-z ]*:\n" headings "${body}")
foreach(heading IN LISTS headings)
  string(STRIP "${heading}" name)
  string(REGEX REPLACE ":$" "" name "${name}")
  string(TOUPPER "${name}" section)
  string(REPLACE "${heading}" "\n.fi\n.SH ${section}\n.nf\n" body "${body}")
endforeach()

file(WRITE "${OUT}.tmp"
  ".TH TARNVALE\\-CLI 1 \"\" \"TarnVale ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n"
  "tarnvale\\-cli \\- run TarnVale searches and batch jobs without a screen\n"
  ".SH SYNOPSIS\n"
  ".nf\n"
  "${synopsis}\n"
  ".fi\n"
  ".SH DESCRIPTION\n"
  ".nf\n"
  "${body}"
  ".fi\n")
file(RENAME "${OUT}.tmp" "${OUT}")
