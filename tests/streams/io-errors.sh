#!/bin/sh
# Standard input that cannot be read and standard output that cannot be
# written.  Each row runs the program once and must see the exit status,
# the bytes on standard output and the one line on standard error that it
# names.  A read error comes after the menu and the prompt have been
# written, in full.
#
# usage: io-errors.sh work-dir prompt-file reports encoding newline
#                     command...
# prompt-file is the transcript of the menu and the prompt, reports the
# file of the problem's reports; the program writes them in encoding
# (UTF-8 or GBK) with line ends newline (LF or CRLF).  The command, with any emulator in front, runs the program.  When
# EMULATED is 1 the emulator gives the reason of a read error, which then
# is not compared, and the line end of standard error.  CMAKE names cmake.

set -u
. "$(dirname "$0")/../harness/helpers.sh"
work=$1 source=$2 reports=$3 encoding=$4 newline=$5
shift 5
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0
prompt=$work/prompt.txt
convert "$source" "$prompt" "$encoding" "$newline" "$reports" || exit 1

printf '1\n0\n' >"$work/zero.txt"
printf '1\n' >"$work/end.txt"
session 800 "$work/long.txt"

# row name stdin stdout expected-stdout message command...: runs it with
# standard input and output redirected from and to the files named ("-"
# closes standard input), and wants status 1, standard output the bytes of
# expected-stdout ("-" for not checked) and standard error the message.
row() {
	name=$1 in=$2 out=$3 want=$4 message=$5
	shift 5
	if [ "$in" = - ]; then
		"$@" <&- >"$out" 2>"$work/err"
	else
		"$@" <"$in" >"$out" 2>"$work/err"
	fi
	status=$?
	printf 'disk-scheduling: %s\n' "$message" >"$work/err.want"
	if [ "${EMULATED:-0}" = 1 ]; then
		for f in err.want err; do
			tr -d '\r' <"$work/$f" |
			    sed 's/\(read error\): .*/\1: (reason)/' >"$work/$f.x"
			mv "$work/$f.x" "$work/$f"
		done
	fi
	if [ $status -ne 1 ]; then
		echo "$name: exit status $status, expected 1"
		failed=1
	fi
	if ! compare "$work/err.want" "$work/err"; then
		echo "$name: standard error differs"
		failed=1
	fi
	if [ "$want" != - ] && ! compare "$want" "$out"; then
		echo "$name: standard output is not the menu and the prompt"
		failed=1
	fi
}

full="write error: No space left on device"
row "output to /dev/full, ended by 0" \
    "$work/zero.txt" /dev/full - "$full" "$@"
row "output to /dev/full, ended by the end of input" \
    "$work/end.txt" /dev/full - "$full" "$@"
row "output to /dev/full, longer than one buffer" \
    "$work/long.txt" /dev/full - "$full" "$@"
row "standard input a directory" \
    "$work" "$work/out" "$prompt" "read error: Is a directory" "$@"
row "standard input closed" \
    - "$work/out" "$prompt" "read error: Bad file descriptor" "$@"
if [ -r /sys/class/net/lo/speed ] &&
    ! cat /sys/class/net/lo/speed >/dev/null 2>&1; then
	row "standard input a file whose read fails" \
	    /sys/class/net/lo/speed "$work/out" "$prompt" \
	    "read error: Invalid argument" "$@"
else
	echo "io-errors: no file whose read fails here; that row is left out"
fi

[ $failed -eq 0 ] && echo "io-errors: ok"
exit $failed
