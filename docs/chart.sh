#!/bin/sh
# Draws the head movement of the four policies from the program's own
# reports.  Runs the program once through the four selections, reads each
# report's service order, total and average, checks that the total is the
# sum of the steps from the start track, and writes
#
#   DIR/head-movement.dat   step and track of each policy, and the totals
#   DIR/head-movement.svg   the chart, drawn by gnuplot from that data
#
# usage: docs/chart.sh [-d] [program [start [dir]]]
#   -d       write the data file only
#   program  default build/default/disk-scheduling (a UTF-8 build)
#   start    the track the head starts on, default 100
#   dir      default docs
# EXEC, if set, is put in front of the program.

set -eu
data_only=false
if [ "${1:-}" = -d ]; then
	data_only=true
	shift
fi
top=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-$top/build/default/disk-scheduling}
start=${2:-100}
dir=${3:-$top/docs}
EXEC=${EXEC:-}

mkdir -p "$dir"
printf '1\n2\n3\n4\n0\n' | $EXEC "$prog" 2>/dev/null | tr -d '\r' |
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
		printf "chart: %s: the steps add up to %d, the report says %d\n", \
		    name[p], sum, total[p] > "/dev/stderr"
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
}' >"$dir/head-movement.dat.new"
mv "$dir/head-movement.dat.new" "$dir/head-movement.dat"
$data_only && exit 0

# The names and totals go into the panels' titles, from the data file.
names=$(awk '$2 == "step" { $1 = $2 = ""; print }' "$dir/head-movement.dat")
totals=$(awk '$2 == "total" { $1 = $2 = ""; print }' "$dir/head-movement.dat")
averages=$(awk '$2 == "average" { $1 = $2 = ""; print }' "$dir/head-movement.dat")
steps=$(awk '!/^#/ { n = $1 } END { print n }' "$dir/head-movement.dat")
gnuplot -e "datafile='$dir/head-movement.dat'; names='$names'; totals='$totals'; averages='$averages'; steps=$steps; start=$start" \
    "$top/docs/head-movement.gp" >"$dir/head-movement.svg"
