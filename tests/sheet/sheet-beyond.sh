#!/bin/sh
# The charts of the answer page end after its first problems: sheet/
# sheet-page.sh section, given a limit of 3, draws the chart of problem 3
# and not that of problem 4, whose part says how to draw it; the routes
# of problem 4 are checked all the same, and a SCAN that reverses twice
# is refused there too.  The answer is the built-in problem's reports,
# read into records by sheet/report.awk.
#
# usage: sheet-beyond.sh work-dir facts gnuplot

set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$1 facts=$2 gnuplot=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0
tab=$(printf '\t')

LC_ALL=C awk -f "$top/sheet/report.awk" "$top/tests/problems/builtin.txt" >"$work/answer.records" || exit 1
# FIFO serves the requests in the order they came.
requests=$(LC_ALL=C awk -F '\t' '$1 == "report" && $2 == "FIFO" { print $3 }' "$work/answer.records")
# SCAN given FIFO's route, which turns back more than once.
LC_ALL=C awk -F '\t' -v OFS='\t' -v route="$requests" '$1 == "report" && $2 == "SCAN" { $3 = route } { print }' \
    "$work/answer.records" >"$work/twice.records" || exit 1

# part number records: the part of the answer page of problem number.
part() {
	mkdir -p "$work/$1"
	printf 'name\tp%s\nnumber\t%s\nstart\t100\ntracks\t200\nway\tup\nrequests\t%s\n' \
	    "$1" "$1" "$requests" >"$work/$1/problem.txt"
	sh "$top/sheet/sheet-page.sh" section "$work/$1/problem.txt" "$2" "$work/$1" \
	    "$gnuplot" awk "$facts" 3 >"$work/$1/out.txt" 2>"$work/$1/err.txt"
}
said='未画图：本页只画前 3 题的图；本题的图可由 sheet/chart.sh -r 从构建目录中 sheet/4/ 下的 answer.records 画出。<span class="en" lang="en">No chart: the page draws the charts of the first 3 problems; sheet/chart.sh -r draws this one from its answer.records, in sheet/4/ of the build folder.</span>'
for number in 3 4; do
	if ! part $number "$work/answer.records"; then
		echo "sheet-beyond: the part of problem $number is not drawn:"
		sed 's/^/| /' "$work/$number/err.txt"
		failed=1
		continue
	fi
	html=$work/$number/answer.html
	charts=$(grep -c '<img alt="磁头移动轨迹 Head movement" src="data:image/png;base64,' "$html")
	words=$(grep -cF -e "$said" "$html")
	if [ $number = 3 ] && { [ "$charts" != 1 ] || grep -q 'no-chart' "$html"; }; then
		echo "sheet-beyond: problem 3, within the limit, has $charts charts, or a line that says it has none"
		failed=1
	fi
	if [ $number = 4 ] && { [ "$charts" != 0 ] || [ "$words" != 1 ]; }; then
		echo "sheet-beyond: problem 4, beyond the limit, has $charts charts, and $words lines that say how to draw it:"
		grep 'no-chart' "$html" | sed 's/^/| /'
		failed=1
	fi
done
if part 4 "$work/twice.records" || ! grep -qF "SCAN reverses twice" "$work/4/err.txt"; then
	echo "sheet-beyond: problem 4, beyond the limit, with a SCAN that reverses twice, is not refused so:"
	sed 's/^/| /' "$work/4/err.txt"
	failed=1
fi

[ $failed -eq 0 ] && echo "sheet-beyond: ok"
exit $failed
