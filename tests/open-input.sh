#!/bin/sh
# Starts the program with standard input open and nothing typed: the menu
# and the prompt must be written before it waits, and nothing more while it
# waits.  Then closes the input: the program ends the line and exits with
# status 0.
#
# usage: open-input.sh transcripts-dir work-dir encoding newline command...
# The command, with any emulator in front, runs the program.  CMAKE names
# cmake.

set -u
cases=$1 work=$2 encoding=$3 newline=$4
shift 4

fail() {
	echo "open-input: $*" >&2
	for f in "$work"/*.err; do
		[ -s "$f" ] && { echo "--- $(basename "$f"):"; cat "$f"; } >&2
	done
	exit 1
}

# Waits up to ten seconds for file to hold the bytes of expected.
wait_for() {
	i=0
	while [ $i -lt 100 ]; do
		cmp -s "$2" "$1" && return 0
		sleep 0.1
		i=$((i + 1))
	done
	return 1
}

rm -rf "$work" && mkdir -p "$work" || exit 1
for f in zero-ends empty-input; do
	"$CMAKE" -DSOURCE="$cases/$f-stdout.txt" -DOUT="$work/$f.txt" \
	    -DENCODING="$encoding" -DNEWLINE="$newline" \
	    -P "$(dirname "$0")/expected.cmake" || exit 1
done
prompt=$work/zero-ends.txt
ended=$work/empty-input.txt

mkfifo "$work/stdin" || exit 1
exec 3<>"$work/stdin"
"$@" <"$work/stdin" >"$work/open.txt" 2>"$work/open.err" 3>&- &
pid=$!
if ! wait_for "$work/open.txt" "$prompt"; then
	kill $pid 2>/dev/null
	fail "the menu and prompt are not shown while the program waits:" \
	    "$(od -c "$work/open.txt" | tail -n 3)"
fi
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended while its input was open"
cmp -s "$work/open.txt" "$prompt" ||
	{ kill $pid; fail "the program wrote more while waiting for input"; }
exec 3>&-
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status at end of input: $status"
cmp "$work/open.txt" "$ended" || fail "output at end of input differs"

echo "open-input: ok"
