#!/bin/sh
# Draws the head movement of the four policies from the program's own
# reports.  Runs the program once through the four selections, reads each
# report's service order, total and average, checks that the total is the
# sum of the steps from the start track, and writes
#
#   DIR/head-movement.dat   step and track of each policy, and the totals
#   DIR/head-movement.svg   the chart, drawn by gnuplot from that data
#
# usage: docs/chart.sh [-d] [-s start] [-o dir] [command...]
#   -d        write the data file only
#   -s start  the track the head starts on, default 100
#   -o dir    default docs
#   command   runs the program (a UTF-8 build), with any emulator in
#             front; default build/default/disk-scheduling

set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
data_only=false start=100 dir=$top/docs
while getopts ds:o: option; do
	case $option in
	d) data_only=true ;;
	s) start=$OPTARG ;;
	o) dir=$OPTARG ;;
	*) exit 2 ;;
	esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$top/build/default/disk-scheduling"

mkdir -p "$dir"
err=$dir/head-movement.err
if ! printf '1\n2\n3\n4\n0\n' | "$@" 2>"$err" | tr -d '\r' |
LC_ALL=C awk -v start="$start" '
function abs(x) { return x < 0 ? -x : x }
index($0, "最终寻道序列为：") {
	line = $0
	sub(/.*最终寻道序列为：/, "", line)
	gsub(/ /, "", line)
	n = split(line, order, ",")
	next
}
/ 寻道总长度为[0-9]+,平均寻道距离为[0-9.]+$/ {
	p++
	name[p] = $1
	line = $0
	sub(/^[^ ]+ 寻道总长度为/, "", line)
	split(line, figures, ",平均寻道距离为")
	total[p] = figures[1]
	average[p] = figures[2]
	count = n
	sum = abs(order[1] - start)
	track[p, 0] = start
	for (i = 1; i <= n; i++) {
		track[p, i] = order[i]
		if (i > 1)
			sum += abs(order[i] - order[i - 1])
	}
	if (sum != total[p]) {
		printf "chart: %s: the steps from track %d add up to %d, the report says %d (is the start track -s %d?)\n", \
		    name[p], start, sum, total[p], start > "/dev/stderr"
		exit 1
	}
}
END {
	if (p != 4) {
		print "chart: expected four reports, found " p > "/dev/stderr"
		exit 1
	}
	print "# Head movement of the four policies on the built-in queue, read"
	print "# off the program'\''s reports: the track under the head after each"
	print "# step, step 0 being the start."
	printf "# step"
	for (j = 1; j <= p; j++)
		printf " %s", name[j]
	printf "\n"
	for (i = 0; i <= count; i++) {
		printf "%d", i
		for (j = 1; j <= p; j++)
			printf " %d", track[j, i]
		printf "\n"
	}
	printf "# total"
	for (j = 1; j <= p; j++)
		printf " %d", total[j]
	printf "\n# average"
	for (j = 1; j <= p; j++)
		printf " %s", average[j]
	printf "\n"
}' >"$dir/head-movement.dat.new"; then
	if [ -s "$err" ]; then
		echo "chart: the program's standard error:" >&2
		cat "$err" >&2
	fi
	rm -f "$err" "$dir/head-movement.dat.new"
	exit 1
fi
rm -f "$err"
mv "$dir/head-movement.dat.new" "$dir/head-movement.dat"
$data_only && exit 0

# The names and totals go into the panels' titles, from the data file; the
# step at which SCAN turns and C-SCAN returns are marked.
field() {
	awk -v key="$1" '$2 == key { $1 = $2 = ""; sub(/^ +/, ""); print }' \
	    "$dir/head-movement.dat"
}
# The first step after which the head moves down in column c, its track
# and the track it moves to; -1 0 0 when the head never moves down.
down_from() {
	awk -v c="$1" '!/^#/ { if (n && $c < last && found == "") found = n - 1 " " last " " $c; last = $c; n++ }
	    END { print (found == "" ? "-1 0 0" : found) }' "$dir/head-movement.dat"
}
steps=$(awk '!/^#/ { n = $1 } END { print n }' "$dir/head-movement.dat")
# Where each track label goes clear of the lines: above a peak, below a
# valley, up on the left where the path climbs through, up on the right
# where it falls through.
awk '!/^#/ { for (c = 2; c <= NF; c++) t[c, $1] = $c; n = $1; cols = NF }
END {
	for (c = 2; c <= cols; c++)
		for (i = 0; i <= n; i++) {
			y = t[c, i]
			from = i > 0 ? t[c, i - 1] - y : 0
			to = i < n ? t[c, i + 1] - y : 0
			if (from <= 0 && to <= 0)
				where = 1
			else if (from >= 0 && to >= 0)
				where = 2
			else
				where = from < 0 ? 3 : 4
			print c, i, y, where
		}
}' "$dir/head-movement.dat" >"$dir/head-movement.labels"
set -- $(down_from 4) $(down_from 5)
gnuplot -e "datafile='$dir/head-movement.dat'; labelfile='$dir/head-movement.labels'; names='$(field step)'; totals='$(field total)'; averages='$(field average)'; steps=$steps; start=$start; turn=$1; turn_track=$2; back=$4; back_track=$5; back_next=$6" \
    "$top/docs/head-movement.gp" |
    sed 's/font-family="sans"/font-family="Microsoft YaHei, PingFang SC, Noto Sans CJK SC, Source Han Sans SC, sans-serif"/g' \
    >"$dir/head-movement.svg"
rm -f "$dir/head-movement.labels"
