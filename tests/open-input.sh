#!/bin/sh
# Starts the program with standard input open and nothing typed: the menu
# and the prompt must be written before it waits, and nothing more while it
# waits.  Then closes the input: the program ends the line and exits with
# status 0.  Last, starts it with no standard input at all.
#
# usage: open-input.sh program transcripts-dir work-dir encoding newline
# CMAKE names cmake; EXEC, if set, is put in front of the program.

set -u
prog=$1 cases=$2 work=$3 encoding=$4 newline=$5
EXEC=${EXEC:-}

fail() {
	echo "open-input: $*" >&2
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
$EXEC "$prog" <"$work/stdin" >"$work/open.txt" 2>/dev/null 3>&- &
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

$EXEC "$prog" <&- >"$work/closed.txt" 2>/dev/null
status=$?
[ $status -eq 0 ] || fail "exit status with standard input closed: $status"
cmp "$work/closed.txt" "$ended" || fail "output with standard input closed differs"
echo "open-input: ok"
