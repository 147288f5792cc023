#!/bin/sh
# Checks that the teaching page says what the program prints today: the
# chart's data file (and, where gnuplot is installed, the chart itself) is
# what docs/chart.sh makes from the program's reports now, and the README
# holds, for each policy, its two report lines as a code block, its table
# row, the sum of its steps and its average.
#
# usage: docs/check.sh program start work-dir
# EXEC, if set, is put in front of the program.

set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
prog=$1 start=$2 work=$3
readme=$top/README.md
EXEC=${EXEC:-}
export EXEC

rm -rf "$work" && mkdir -p "$work"
if command -v gnuplot >/dev/null 2>&1; then
	sh "$top/docs/chart.sh" "$prog" "$start" "$work"
	cmp "$work/head-movement.svg" "$top/docs/head-movement.svg" ||
		{ echo "docs/head-movement.svg is not the chart of today's program"; exit 1; }
else
	sh "$top/docs/chart.sh" -d "$prog" "$start" "$work"
	echo "check: no gnuplot, so the chart itself is not compared"
fi
cmp "$work/head-movement.dat" "$top/docs/head-movement.dat" ||
	{ diff "$top/docs/head-movement.dat" "$work/head-movement.dat"; exit 1; }
printf '1\n2\n3\n4\n0\n' | $EXEC "$prog" 2>/dev/null | tr -d '\r' |
    LC_ALL=C sed -n -e 's/^.*最终寻道序列为：/    最终寻道序列为：/p' \
    -e 's/^.* 寻道总长度为/    &/p' >"$work/expected.txt"

# The table row, the sum of the steps and the average of each policy, from
# the head's tracks step by step.
LC_ALL=C awk '
/^# step/ { for (j = 3; j <= NF; j++) name[j - 2] = $j; p = NF - 2; next }
/^# total/ { for (j = 3; j <= NF; j++) total[j - 2] = $j; next }
/^# average/ { for (j = 3; j <= NF; j++) average[j - 2] = $j; next }
/^#/ { next }
{ n = $1; for (j = 2; j <= NF; j++) track[j - 1, n] = $j }
END {
	for (j = 1; j <= p; j++) {
		order = ""
		steps = ""
		for (i = 1; i <= n; i++) {
			d = track[j, i] - track[j, i - 1]
			order = order (i > 1 ? ", " : "") track[j, i]
			steps = steps (i > 1 ? " + " : "") (d < 0 ? -d : d)
		}
		printf "| %s | %s | %d | %s |\n", name[j], order, total[j], average[j]
		printf "    %s = %d\n", steps, total[j]
		printf "    %d / %d = %s\n", total[j], n, average[j]
	}
}' "$work/head-movement.dat" >>"$work/expected.txt"

missing=0
while IFS= read -r line; do
	if ! grep -q -x -F -e "$line" "$readme"; then
		echo "README lacks the line: [$line]"
		missing=1
	fi
done <"$work/expected.txt"
[ $missing -eq 0 ] || exit 1
echo "check: the chart and the README agree with the program"
