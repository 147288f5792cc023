# Runs the program on one session and compares what it writes, byte for
# byte, with the expected transcript, its placeholders replaced by the menu
# and by the problem's reports from REPORTS (empty: none), turned into the
# program's encoding and line ends.  The command runs the program, with
# any emulator in front.
#
#   cmake -DINPUT=case-stdin.txt -DEXPECTED=case-stdout.txt
#         -DREPORTS=problems/name.txt -DENCODING=UTF-8|GBK -DNEWLINE=LF|CRLF
#         -DWORK=dir -DEMULATED=0|1 -P run-transcript.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")

script_require(INPUT EXPECTED REPORTS ENCODING NEWLINE WORK EMULATED)
script_command(command)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
transcript_run("${command}" "${INPUT}" "${EXPECTED}" "${REPORTS}" "${ENCODING}"
  "${NEWLINE}" "${WORK}" "${EMULATED}")
