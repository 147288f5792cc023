#!/bin/sh
# Checks that the teaching pages and their chart say what the program
# prints today.
#
# - The chart's data file is what docs/chart.sh makes from the program's
#   reports now, byte for byte.
# - The chart shows that data: every title with its total and average,
#   every track label of every step, and the marks of SCAN's turn and
#   C-SCAN's return (and that it is not counted) where the data has them
#   are texts of the drawing.  Where gnuplot is installed,
#   the chart drawn now is the committed one byte for byte when the same
#   gnuplot release drew both; after another release it holds the same
#   texts, and the drawing's geometry is not compared.
# - Both pages hold, for each policy, its two report lines, its row of the
#   totals table and the sum of its steps with its average; the Chinese page
#   also holds its table of next tracks and distances.  Each is found as a
#   block of whole lines.
# - Every sum ("a + b + c = s") and every average ("t / n = a.bb") written
#   on a line of either page is right, the average rounded half up, and the
#   two pages hold the same ones.
# - Every textbook figure written beside its exact fraction is that
#   fraction rounded half up or cut off, as its line says.
#
# usage: docs/check.sh [-e page] [-z page] [-s svg] start work-dir command...
#   -e, -z, -s  the English page, the Chinese page and the chart to check,
#               by default README.md, README.zh-CN.md, docs/head-movement.svg
#   command     runs the program (a UTF-8 build), with any emulator in front
# CMAKE names cmake, which shows a difference (by default the cmake on PATH)
# the way every test of the project shows one.

set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
CMAKE=${CMAKE:-cmake}
helpers=$top/tests
. "$helpers/helpers.sh"
english=$top/README.md chinese=$top/README.zh-CN.md svg=$top/docs/head-movement.svg
while getopts e:z:s: option; do
	case $option in
	e) english=$OPTARG ;;
	z) chinese=$OPTARG ;;
	s) svg=$OPTARG ;;
	*) exit 2 ;;
	esac
done
shift $((OPTIND - 1))
start=$1 work=$2
shift 2
data=$work/head-movement.dat
failed=0

rm -rf "$work" && mkdir -p "$work"
sh "$top/docs/chart.sh" -d -s "$start" -o "$work" "$@"
cmp -s "$data" "$top/docs/head-movement.dat" || {
	echo "docs/head-movement.dat is not the data of today's program:"
	compare "$top/docs/head-movement.dat" "$data" || :
	exit 1
}

# From the data and the program's reports, in one pass over the data: the
# texts the chart must hold (svg-wanted.txt); the blocks that both pages
# hold, separated by empty lines: the report lines, the table row, and the
# sum of the steps with the average (both.txt); and the blocks of the
# Chinese page alone, the tables of the steps (chinese.txt).
printf '1\n2\n3\n4\n0\n' | "$@" 2>"$work/stderr.txt" | tr -d '\r' |
    LC_ALL=C awk '
	sub(/^.*最终寻道序列为：/, "最终寻道序列为：") { print "    " $0 }
	/ 寻道总长度为/ { print "    " $0; print "" }' >"$work/both.txt"
LC_ALL=C awk -v both="$work/both.txt" -v chinese="$work/chinese.txt" \
    -v wanted="$work/svg-wanted.txt" '
BEGIN { split("先来先服务 最短寻道时间优先 扫描算法 循环扫描算法", cn, " ") }
/^# step/ { for (j = 3; j <= NF; j++) name[j - 2] = $j; p = NF - 2; next }
/^# total/ { for (j = 3; j <= NF; j++) total[j - 2] = $j; next }
/^# average/ { for (j = 3; j <= NF; j++) average[j - 2] = $j; next }
/^# turn / { turn = $3 >= 0; next }
/^# jump / { back = $3 >= 0; uncounted = $4 == "uncounted"; next }
/^#/ { next }
{
	for (j = 2; j <= NF; j++)
		if ($j != "-") {
			track[j - 1, $1] = $j
			moves[j - 1] = $1
			print $j >wanted
		}
}
END {
	if (turn)
		print "折返 turn" >wanted
	if (back)
		print "返回 return" >wanted
	if (back && uncounted)
		print "不计入 not counted" >wanted
	# FIFO moves once to each request.
	requests = moves[1]
	for (j = 1; j <= p; j++) {
		print name[j] " " cn[j] >wanted
		print "总长 total " total[j] "，平均 average " average[j] >wanted
		order = ""
		steps = ""
		print "| 被访问的下一个磁道号 | 移动距离（磁道数） |" >chinese
		print "|---:|---:|" >chinese
		for (i = 1; i <= moves[j]; i++) {
			d = track[j, i] - track[j, i - 1]
			d = d < 0 ? -d : d
			order = order (i > 1 ? ", " : "") track[j, i]
			steps = steps (i > 1 ? " + " : "") d
			printf "| %d | %d |\n", track[j, i], d >chinese
		}
		printf "| 寻道总长度 | %d |\n", total[j] >chinese
		printf "| 平均寻道长度 | %s |\n\n", average[j] >chinese
		printf "| %s | %s | %d | %s |\n\n", name[j], order, total[j], average[j] >>both
		printf "    %s = %d\n    %d / %d = %s\n\n", steps, total[j], total[j], requests, average[j] >>both
	}
}' "$data"

# The texts of a drawing, one a line, without blanks around them.
texts() {
	LC_ALL=C sed -n 's/^.*<text[^>]*>\(.*\)<\/text>.*$/\1/p' "$1" |
	    LC_ALL=C sed -e 's/<[^>]*>//g' -e 's/^ *//' -e 's/ *$//' | LC_ALL=C sort
}
texts "$svg" >"$work/svg-texts.txt"
# What is wanted and missing: comm -23 would not count repeats.
LC_ALL=C awk 'NR == FNR { have[$0]++; next } have[$0]-- <= 0 { print }' \
    "$work/svg-texts.txt" "$work/svg-wanted.txt" | LC_ALL=C sort >"$work/svg-missing.txt"
if [ -s "$work/svg-missing.txt" ]; then
	echo "$svg lacks these texts (or has them too few times):"
	sed 's/^/| /' "$work/svg-missing.txt"
	failed=1
fi
if command -v gnuplot >/dev/null 2>&1; then
	sh "$top/docs/chart.sh" -s "$start" -o "$work/drawn" "$@"
	texts "$work/drawn/head-movement.svg" >"$work/drawn-texts.txt"
	release() {
		LC_ALL=C sed -n 's/^.*Produced by \(GNUPLOT [^<]*[^ <]\) *<.*$/\1/p' "$1"
	}
	if [ -n "$(release "$svg")" ] &&
	    [ "$(release "$svg")" = "$(release "$work/drawn/head-movement.svg")" ]; then
		if ! cmp -s "$work/drawn/head-movement.svg" "$svg"; then
			echo "$svg is not the chart that $(release "$svg") draws now (sh docs/chart.sh redraws it)"
			failed=1
		fi
	elif ! cmp -s "$work/drawn-texts.txt" "$work/svg-texts.txt"; then
		echo "$svg does not hold the texts of the chart drawn now (sh docs/chart.sh redraws it):"
		compare "$work/svg-texts.txt" "$work/drawn-texts.txt" || :
		failed=1
	fi
else
	echo "check: no gnuplot, so the chart is not drawn again"
fi

# Prints each block of the file blocks that page does not hold as whole
# consecutive lines; fails when there is one.
find_blocks() {
	LC_ALL=C awk -v page="$2" '
	BEGIN { while ((getline line <page) > 0) text[++lines] = line }
	function check(   i, k, ok) {
		if (size == 0)
			return
		for (i = 1; i + size - 1 <= lines; i++) {
			ok = 1
			for (k = 1; k <= size && ok; k++)
				ok = text[i + k - 1] == block[k]
			if (ok) {
				size = 0
				return
			}
		}
		print page " lacks:"
		for (k = 1; k <= size; k++)
			print "| " block[k]
		size = 0
		missing = 1
	}
	$0 == "" { check(); next }
	{ block[++size] = $0 }
	END { check(); exit missing }' "$1"
}
find_blocks "$work/both.txt" "$english" || failed=1
find_blocks "$work/both.txt" "$chinese" || failed=1
find_blocks "$work/chinese.txt" "$chinese" || failed=1

# The sums and averages written on either page, each once, with a mark
# where one is wrong.
sums() {
	LC_ALL=C awk '
	{
		line = $0
		while (match(line, /[0-9]+( \+ [0-9]+)+ = [0-9]+/)) {
			e = substr(line, RSTART, RLENGTH)
			line = substr(line, RSTART + RLENGTH)
			split(e, part, " = ")
			k = split(part[1], term, " \\+ ")
			s = 0
			for (i = 1; i <= k; i++)
				s += term[i]
			print e (s == part[2] ? "" : "   <- the terms add up to " s)
		}
		line = $0
		while (match(line, /[0-9]+ \/ [0-9]+ = [0-9]+\.[0-9][0-9]/)) {
			e = substr(line, RSTART, RLENGTH)
			line = substr(line, RSTART + RLENGTH)
			if (line ~ /^[0-9]/)
				continue
			split(e, part, " ")
			h = int((200 * part[1] + part[3]) / (2 * part[3]))
			a = sprintf("%d.%02d", int(h / 100), h % 100)
			print e (a == part[5] ? "" : "   <- the quotient rounds to " a)
		}
	}' "$1" | LC_ALL=C sort -u
}
sums "$english" >"$work/english-sums.txt"
sums "$chinese" >"$work/chinese-sums.txt"
if grep -h -e '<-' "$work/english-sums.txt" "$work/chinese-sums.txt" >"$work/wrong.txt"; then
	echo "wrong figures on the pages:"
	sed 's/^/| /' "$work/wrong.txt"
	failed=1
fi
# The two sets compared as sets: each figure that only one page holds.
LC_ALL=C awk -v english="$english" -v chinese="$chinese" '
	NR == FNR { zh[$0] = 1; next }
	!($0 in zh) { print "only in " english ": " $0 }
	{ en[$0] = 1 }
	END { for (s in zh) if (!(s in en)) print "only in " chinese ": " s }' \
    "$work/chinese-sums.txt" "$work/english-sums.txt" | LC_ALL=C sort >"$work/unpaired.txt"
if [ -s "$work/unpaired.txt" ]; then
	echo "the pages do not hold the same sums and averages:"
	sed 's/^/| /' "$work/unpaired.txt"
	failed=1
fi

# A textbook's figure beside its exact fraction, as "248 / 9 = 27.555…,
# cut to 27.5" or "498 / 9 = 55.333…，四舍五入为 55.3": the digits before
# the ellipsis are those of the quotient, and the figure is the quotient
# rounded half up or cut off, as the line says.
books() {
	LC_ALL=C awk '
	function digits(t, n, k,   q, i, r, s) {
		q = int(t / n)
		r = t - q * n
		s = q "."
		for (i = 0; i < k; i++) {
			r *= 10
			s = s int(r / n)
			r = r % n
		}
		return s
	}
	match($0, /[0-9]+ \/ [0-9]+ = [0-9]+\.[0-9]+…[^0-9]*[0-9]+(\.[0-9]+)?/) {
		e = substr($0, RSTART, RLENGTH)
		split(e, part, " ")
		t = part[1]; n = part[3]
		exact = part[5]
		sub(/….*/, "", exact)
		figure = e
		sub(/^.*[^0-9.]/, "", figure)
		k = length(exact) - index(exact, ".")
		d = index(figure, ".") ? length(figure) - index(figure, ".") : 0
		if (index($0, "四舍五入") || index($0, "rounded")) {
			scale = 10 ^ d
			h = int((2 * t * scale + n) / (2 * n))
			want = d ? sprintf("%d.%0" d "d", int(h / scale), h % scale) : h
			rule = "rounded"
		} else if (index($0, "截去") || index($0, "cut")) {
			want = digits(t, n, d)
			sub(/\.$/, "", want)
			rule = "cut off"
		} else {
			print e "   <- names no rule (rounded or cut off)"
			next
		}
		if (digits(t, n, k) != exact)
			print e "   <- the quotient is " digits(t, n, k) "…"
		else if (want != figure)
			print e "   <- " rule ", the quotient is " want
		else
			print e
	}' "$1"
}
for page in "$english" "$chinese"; do
	if books "$page" | grep -e '<-' >"$work/wrong.txt"; then
		echo "wrong textbook figures on $page:"
		sed 's/^/| /' "$work/wrong.txt"
		failed=1
	fi
done

if [ $failed -ne 0 ]; then
	if [ -s "$work/stderr.txt" ]; then
		echo "the program's standard error:"
		cat "$work/stderr.txt"
	fi
	exit 1
fi
echo "check: the chart and both pages agree with the program"
