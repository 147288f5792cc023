#!/bin/sh
# Measures a long session piped through the program: 100,000 selections
# (1, 2, 3, 4 repeated, one a line, then 0) with the output going to a pipe.  Prints the
# selections per second, the time merely to copy the same output bytes
# through a pipe (the limit), the ratio of the two, and the peak memory of
# sessions of 1,000 and 100,000 selections.  Each time is the best of five
# runs.  It prints figures only; it never fails on a slow machine.
#
# usage: bench/run.sh [program]    (default build/default/disk-scheduling;
#                                   needs GNU time for the peak memory)

set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-$top/build/default/disk-scheduling}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# session n file: writes to file n selections, 1 2 3 4 over and over,
# then 0.
session() {
	awk -v n="$1" 'BEGIN {
		for (i = 0; i < n / 4; i++)
			print "1\n2\n3\n4"
		print "0"
	}' >"$2"
}

# Prints the best wall time of five runs of the shell command, in seconds.
# The command reads the paths from the environment (prog, work), so that a
# path with a blank or a quote stays one word.
best() {
	b=
	for i in 1 2 3 4 5; do
		s=$(date +%s%N)
		sh -c "$1"
		e=$(date +%s%N)
		t=$((e - s))
		if [ -z "$b" ] || [ $t -lt $b ]; then b=$t; fi
	done
	awk -v ns="$b" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}

session 1000 "$work/small.txt"
session 100000 "$work/large.txt"
"$prog" <"$work/large.txt" >"$work/large.out"
bytes=$(wc -c <"$work/large.out")

export prog work
run=$(best '"$prog" <"$work/large.txt" | cat >/dev/null')
copy=$(best 'cat "$work/large.out" | cat >/dev/null')

peak() {
	if [ -x /usr/bin/time ]; then
		/usr/bin/time -f %M "$prog" <"$1" 2>&1 >/dev/null | tail -n 1
	else
		echo "? (install GNU time)"
	fi
}

awk -v run="$run" -v copy="$copy" -v bytes="$bytes" 'BEGIN {
	printf "session of 100000 selections: %.4f s, %.0f selections/s\n", run, 100000 / run
	printf "output: %d bytes; copying them through a pipe: %.4f s\n", bytes, copy
	printf "ratio session / copy: %.1f\n", run / copy
}'
echo "peak memory, 1000 selections: $(peak "$work/small.txt") KiB"
echo "peak memory, 100000 selections: $(peak "$work/large.txt") KiB"
