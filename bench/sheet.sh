#!/bin/sh
# Measures how the answers of a sheet grow with its problems: a sheet of
# 40 problems and a sheet of one, each configured and built (the target
# answers) from a clean build folder, one after the other in one run.
# Prints the seconds of each step and the ratio of the totals.  The
# builds of the 40 problems compile side by side, so on a machine of N
# processors the ratio is about 40 / N compiles' worth, plus the
# configure step that both pay once.  It prints figures only; it never
# fails on a slow machine.
#
# usage: bench/sheet.sh [jobs]    (default: the processors, as nproc says;
#                                  CMAKE_GENERATOR chooses the generator)

set -eu
. "$(dirname "$0")/sheet-common.sh"

# 40 problems, no two the same program: the built-in queue from 40 start
# tracks, the sweeps going up and down, SSTF from the first or the
# nearest, to the edge or not.
i=0
while [ $i -lt 40 ]; do
	case $((i % 4)) in
	0) options="DISK_DIRECTION=down" ;;
	1) options="DISK_SSTF_FIRST=nearest" ;;
	2) options="DISK_TURN=edge DISK_RETURN=uncounted" ;;
	3) options="DISK_TRACKS=5000 DISK_TURN=edge DISK_JUMP=request" ;;
	esac
	echo "problem-$i DISK_START=$((60 + i)) $options"
	i=$((i + 1))
done >"$work/sheet-40.txt"
head -n 1 "$work/sheet-40.txt" >"$work/sheet-1.txt"

# answer name: configures and builds the sheet sheet-name.txt in a fresh
# folder, and prints the seconds of the two steps and of both.
answer() {
	build_sheet "$1" "$work/sheet-$1.txt"
	awk -v a="$started" -v b="$configured" -v c="$built" 'BEGIN {
		printf "%.2f %.2f %.2f\n", (b - a) / 1e9, (c - b) / 1e9, (c - a) / 1e9
	}'
}

one=$(answer 1)
forty=$(answer 40)
echo "$one" "$forty" | awk -v jobs="$jobs" '{
	printf "sheet of 1 problem:   configure %5.2f s, build %5.2f s, in all %5.2f s\n", $1, $2, $3
	printf "sheet of 40 problems: configure %5.2f s, build %5.2f s, in all %5.2f s\n", $4, $5, $6
	printf "ratio 40 / 1: %.1f (%d jobs)\n", $6 / $3, jobs
}'
