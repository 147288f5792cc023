#!/bin/sh
# Starts the program with standard input open and nothing typed: the menu
# and the prompt must be written before it waits, and nothing more while it
# waits.  Then closes the input: the program ends the line and exits with
# status 0.
#
# usage: open-input.sh sessions-dir reports work-dir encoding newline
#                      command...
# reports is the file of the problem's reports.  The command, with any
# emulator in front, runs the program.  CMAKE names cmake.

set -u
cases=$1 reports=$2 work=$3 encoding=$4 newline=$5
shift 5

fail() {
	echo "open-input: $*" >&2
	for f in "$work"/*.err; do
		[ -s "$f" ] && { echo "--- $(basename "$f"):"; cat "$f"; } >&2
	done
	exit 1
}

. "$(dirname "$0")/../harness/helpers.sh"

rm -rf "$work" && mkdir -p "$work" || exit 1
for f in zero-ends empty-input; do
	convert "$cases/$f-stdout.txt" "$work/$f.txt" "$encoding" "$newline" \
	    "$reports" || exit 1
done
prompt=$work/zero-ends.txt
ended=$work/empty-input.txt

mkfifo "$work/stdin" || exit 1
exec 3<>"$work/stdin"
"$@" <"$work/stdin" >"$work/open.txt" 2>"$work/open.err" 3>&- &
pid=$!
if ! wait_until 100 cmp -s "$prompt" "$work/open.txt"; then
	kill $pid 2>/dev/null
	compare "$prompt" "$work/open.txt" >&2
	fail "the menu and prompt are not shown while the program waits"
fi
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended while its input was open"
compare "$prompt" "$work/open.txt" >&2 ||
	{ kill $pid; fail "the program wrote more while waiting for input"; }
exec 3>&-
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status at end of input: $status"
compare "$ended" "$work/open.txt" >&2 || fail "output at end of input differs"

echo "open-input: ok"
