#!/bin/sh
# Measures what a book's answers add to a sheet: the sheet of 40
# problems, each configured and built (the target answers) from a clean
# build folder, without book answers, with two answers each that one
# change of the options gives (SCAN's turn at the edge, SSTF from the
# nearest request), and with two that no convention gives (every round
# of changes built).  The figures of the second are taken from a build of
# the same problems under those options, which is not timed.  Prints the
# seconds of each and the ratios to the first, and how many programs of
# other conventions each built; it never fails on a slow machine.
#
# usage: bench/book.sh [jobs]    (default: the processors, as nproc says;
#                                 CMAKE_GENERATOR chooses the generator)

set -eu
. "$(dirname "$0")/sheet-common.sh"

# 40 problems, no two the same program: the built-in queue from 40 start
# tracks, half of them on a disk of 5000 tracks.
i=0
while [ $i -lt 40 ]; do
	case $((i % 2)) in
	0) options="" ;;
	1) options=" DISK_TRACKS=5000" ;;
	esac
	echo "problem-$i DISK_START=$((60 + i))$options"
	i=$((i + 1))
done >"$work/plain.txt"
sed 's/$/ DISK_TURN=edge DISK_SSTF_FIRST=nearest/' "$work/plain.txt" >"$work/other.txt"
sed 's/$/ BOOK_SSTF=1 BOOK_SCAN=1/' "$work/plain.txt" >"$work/none.txt"

# answer name: configures and builds the sheet name.txt in a fresh
# folder, and prints the seconds of both steps and the programs of other
# conventions it built.
answer() {
	build_sheet "$1" "$work/$1.txt" -DDISK_BOOK_JOBS="$jobs"
	others=$(find "$work/build-$1/sheet" -path '*/book-sheet*/build/sheet/*' \
	    -name answer.records | wc -l)
	awk -v a="$started" -v c="$built" -v n="$others" 'BEGIN {
		printf "%.2f %d\n", (c - a) / 1e9, n
	}'
}

# The totals of SSTF and SCAN of each problem under the other options,
# "name sstf scan" a line, written onto the plain lines as the book's.
answer other >/dev/null
awk '
/^== .* ==$/ { name = $2 }
/^SSTF 寻道总长度为/ { sub(/^SSTF 寻道总长度为/, ""); sub(/,.*/, ""); sstf[name] = $0 }
/^SCAN 寻道总长度为/ { sub(/^SCAN 寻道总长度为/, ""); sub(/,.*/, ""); scan[name] = $0 }
FNR != NR { print $0 " BOOK_SSTF=" sstf[$1] " BOOK_SCAN=" scan[$1] }
' "$work/build-other/answers.txt" "$work/plain.txt" >"$work/one.txt"

plain=$(answer plain)
one=$(answer one)
none=$(answer none)
echo "$plain" "$one" "$none" | awk -v jobs="$jobs" '{
	printf "40 problems, no book answers:             %6.2f s\n", $1
	printf "two answers each, one change gives them:  %6.2f s, %3d programs more, ratio %.1f\n", $3, $4, $3 / $1
	printf "two answers each, no convention:          %6.2f s, %3d programs more, ratio %.1f\n", $5, $6, $5 / $1
	printf "(%d jobs)\n", jobs
}'
