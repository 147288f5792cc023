#!/bin/sh
# A standard output that cannot be written and a standard input that
# cannot be read: each run must exit with status 1 and say why in one line
# on standard error.  The sessions: selection 0, the end of input, and
# standard input a directory.
#
# usage: io-errors.sh work-dir program

set -u
work=$1 prog=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0

# check name prefix: the last run's status and standard error
check() {
	if [ "$status" -ne 1 ]; then
		echo "$1: exit status $status, expected 1"
		failed=1
	fi
	lines=$(wc -l <"$work/err")
	if [ "$lines" -ne 1 ] || ! grep -q "^disk-scheduling: $2: ." "$work/err"; then
		echo "$1: expected one line 'disk-scheduling: $2: ...' on standard error, got:"
		sed 's/^/| /' "$work/err"
		failed=1
	fi
}

# From a file the whole session is read at once, so the program writes
# nothing before its last flush, at 0 or at the end of input.
printf '1\n0\n' >"$work/zero.txt"
"$prog" <"$work/zero.txt" >/dev/full 2>"$work/err"
status=$?
check "output to /dev/full, ended by 0" "write error"

printf '1\n' >"$work/end.txt"
"$prog" <"$work/end.txt" >/dev/full 2>"$work/err"
status=$?
check "output to /dev/full, ended by the end of input" "write error"

"$prog" <"$work" >"$work/out" 2>"$work/err"
status=$?
check "standard input a directory" "read error"

[ $failed -eq 0 ] && echo "io-errors: ok"
exit $failed
