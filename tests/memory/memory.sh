#!/bin/sh
# The program in a small address space: for every limit of ulimit -v from
# 1000 KiB to 20000 KiB in steps of 50, it must either run the session
# 1, 2, 3, 4, 0 as it does without a limit, or stop at once with one line
# "disk-scheduling: ..." on standard error, nothing on standard output,
# and status 1.  A limit under which the system cannot even load the
# program (status 127, before any of its code runs) is passed over; any
# other outcome, such as the C++ runtime's abort on an exception that
# nothing catches (status 134), fails.
#
# usage: sh memory.sh work program...
set -u
work=$1
shift
mkdir -p "$work" || exit 1
session=$work/session.txt expected=$work/expected.txt
printf '1\n2\n3\n4\n0\n' >"$session" || exit 1
if ! "$@" <"$session" >"$expected" 2>"$work/expected-err.txt" ||
	[ -s "$work/expected-err.txt" ] || [ ! -s "$expected" ]; then
	echo "memory: the program does not run the session without a limit" >&2
	exit 1
fi
limit=1000 ran=0 stopped=0 status=0
while [ "$limit" -le 20000 ]; do
	out=$work/out-$limit.txt err=$work/err-$limit.txt
	(ulimit -v "$limit" && exec "$@") <"$session" >"$out" 2>"$err"
	got=$?
	case $got in
	0)
		if cmp -s "$expected" "$out" && [ ! -s "$err" ]; then
			ran=$((ran + 1))
		else
			echo "memory: under ulimit -v $limit the program's output differs from its output without a limit"
			status=1
		fi
		;;
	1)
		lines=$(wc -l <"$err")
		if [ "$lines" -eq 1 ] && grep -q '^disk-scheduling: ' "$err" &&
			[ ! -s "$out" ]; then
			stopped=$((stopped + 1))
		else
			echo "memory: under ulimit -v $limit the program ends with status 1 but not with one line 'disk-scheduling: ...' alone:"
			cat "$err"
			status=1
		fi
		;;
	127) ;;
	*)
		echo "memory: under ulimit -v $limit the program ends with status $got:"
		cat "$err"
		status=1
		;;
	esac
	rm -f "$out" "$err"
	limit=$((limit + 50))
done
if [ "$ran" -eq 0 ]; then
	echo "memory: the program never ran under a limit up to 20000 KiB" >&2
	exit 1
fi
echo "memory: $ran limits ran the session, $stopped stopped with a message"
exit "$status"
