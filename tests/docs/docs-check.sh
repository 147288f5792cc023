#!/bin/sh
# Checks that the teaching pages and their chart say what the program
# prints today, and that each page says what its twin says.
#
# - The chart's data file is what sheet/chart.sh makes from the program's
#   reports now, byte for byte.
# - The chart shows that data: every title with its total and average,
#   every track label of every step, and the marks of SCAN's turn and
#   C-SCAN's return (and that it is not counted) where the data has them
#   are texts of the drawing.  Where gnuplot is installed,
#   the chart drawn now is the committed one byte for byte when the same
#   gnuplot release drew both; after another release it holds the same
#   texts, and the drawing's geometry is not compared.
# - Both READMEs hold, for each policy, its two report lines, its row of
#   the totals table and the sum of its steps with its average; the
#   Chinese one also holds its table of next tracks and distances.  Each is
#   found as a block of whole lines.  The figures come from the program's
#   reports as sheet/report.awk reads them.
# - Each page and its twin (README.md and README.zh-CN.md,
#   docs/options.md and docs/options.zh-CN.md, docs/sheet.md and
#   docs/sheet.zh-CN.md) pair section by section: the same headings, level
#   by level, and in each section the same sums ("a + b + c = s") and
#   averages ("t / n = a.bb"), the same command lines (an indented line
#   that starts with cmake, g++, cl, sh, python3 or printf) and the same
#   console figure between "<!-- figure -->" and "<!-- /figure -->".
# - That figure block of each README is one whole report of the program
#   built with its steps shown (-f): read by sheet/report.awk, its report,
#   heading, steps and head-movement figure are that program's records
#   of the same policy, line for line.
# - Every sum and every average on a page is right, the average rounded
#   half up.
# - Every textbook figure written beside its exact fraction is that
#   fraction rounded half up or cut off, as its line says.
# - Every report and every statement of a problem quoted on a page, as
#   the program prints them, the READMEs' figure block among them, is the
#   program's output for a row of tests/problems.txt: its reports file
#   holds the quote's lines, up to the empty line that ends the report or
#   the statement, or up to the report's figure, so the transcript tests
#   and the model check them, and a line the program comes to print there
#   makes the quote stale.
# - Every row of a table has as many cells as the table's head, and every
#   preset that a command names is one of CMakePresets.json.
# - Every link from one page to a file of the project leads to a file
#   that exists, and to a heading of it where it names one.
#
# usage: tests/docs/docs-check.sh [-p page=copy]... [-s svg] [-f program] start work-dir command...
#   -p  check copy in place of page (a path from the top of the tree, such
#       as README.md or docs/options.md); links are still followed from
#       the page's own place
#   -s  the chart to check, by default docs/head-movement.svg
#   -f  the program whose report the READMEs show as their figure (a
#       UTF-8 build with DISK_STEPS=on), run as command's last word is;
#       without it only tests/problems/ vouch for the figure
#   command  runs the program (a UTF-8 build), with any emulator in front
# CMAKE names cmake, which shows a difference (by default the cmake on PATH)
# the way every test of the project shows one.

set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
export top
CMAKE=${CMAKE:-cmake}
helpers=$top/tests/harness
. "$helpers/helpers.sh"
pages="README.md README.zh-CN.md docs/options.md docs/options.zh-CN.md docs/sheet.md docs/sheet.zh-CN.md"
copies=
svg=$top/docs/head-movement.svg
figure_program=
while getopts p:s:f: option; do
	case $option in
	p)
		case " $pages " in
		*" ${OPTARG%%=*} "*) ;;
		*) echo "check: -p $OPTARG: not one of $pages" >&2; exit 2 ;;
		esac
		copies="$copies
$OPTARG" ;;
	s) svg=$OPTARG ;;
	f) figure_program=$OPTARG ;;
	*) exit 2 ;;
	esac
done
shift $((OPTIND - 1))
start=$1 work=$2
export start work
shift 2
data=$work/head-movement.dat
failed=0

# file page: the file that is checked for the page.
file() {
	printf '%s\n' "$copies" | page=$1 LC_ALL=C awk '
	BEGIN { page = ENVIRON["page"] }
	index($0, page "=") == 1 { found = substr($0, length(page) + 2) }
	END { print (found != "" ? found : ENVIRON["top"] "/" page) }'
}

rm -rf "$work" && mkdir -p "$work"
sh "$top/sheet/chart.sh" -d -s "$start" -o "$work" "$@"
cmp -s "$data" "$top/docs/head-movement.dat" || {
	echo "docs/head-movement.dat is not the data of today's program:"
	compare "$top/docs/head-movement.dat" "$data" || :
	exit 1
}

# The program's output, and its reports as data.
printf '1\n2\n3\n4\n0\n' | "$@" 2>"$work/stderr.txt" >"$work/output.txt"
LC_ALL=C awk -f "$top/sheet/report.awk" "$work/output.txt" >"$work/records.txt" || {
	echo "sheet/report.awk refuses the program's output"
	exit 1
}

# The blocks that both READMEs hold, separated by empty lines: each
# policy's report lines as printed, its table row, and the sum of its
# steps with the average (both.txt); and the blocks of the Chinese page
# alone, the tables of the steps (chinese.txt).
grep '^report	' "$work/records.txt" |
    LC_ALL=C awk -f "$helpers/report-layout.awk" |
    sed '/./s/^/    /' >"$work/both.txt"
LC_ALL=C awk -F '\t' '
BEGIN {
	start = ENVIRON["start"]
	both = ENVIRON["work"] "/both.txt"
	chinese = ENVIRON["work"] "/chinese.txt"
}
$1 != "report" { next }
{
	# FIFO serves each request once, so its route counts the requests.
	k = split($3, track, ",")
	if (requests == "")
		requests = k
	order = ""
	steps = ""
	print "| 被访问的下一个磁道号 | 移动距离（磁道数） |" >chinese
	print "|---:|---:|" >chinese
	at = start
	for (i = 1; i <= k; i++) {
		d = track[i] - at
		d = d < 0 ? -d : d
		at = track[i]
		order = order (i > 1 ? ", " : "") track[i]
		steps = steps (i > 1 ? " + " : "") d
		printf "| %d | %d |\n", track[i], d >chinese
	}
	printf "| 寻道总长度 | %d |\n", $4 >chinese
	printf "| 平均寻道长度 | %s |\n\n", $5 >chinese
	printf "| %s | %s | %d | %s |\n\n", $2, order, $4, $5 >>both
	printf "    %s = %d\n    %d / %d = %s\n\n", steps, $4, $4, requests, $5 >>both
}' "$work/records.txt"

# The figure block of each README as report.awk reads it, against the
# records of the same policy from the program with its steps shown, run
# with command's emulator (all its words but the last) in front.
if [ -n "$figure_program" ]; then
	(
		n=$# i=0
		for word do
			i=$((i + 1))
			[ $i -gt 1 ] || set --
			if [ $i -lt "$n" ]; then
				set -- "$@" "$word"
			else
				set -- "$@" "$figure_program"
			fi
		done
		printf '1\n2\n3\n4\n0\n' | "$@" >"$work/figure-output.txt"
	) || { echo "check: the program with its steps failed"; exit 1; }
	LC_ALL=C awk -f "$top/sheet/report.awk" "$work/figure-output.txt" \
	    >"$work/figure-records.txt"
	for page in README.md README.zh-CN.md; do
		LC_ALL=C awk '
		/^<!-- figure -->$/ { inside = 1; next }
		/^<!-- \/figure -->$/ { inside = 0 }
		inside && sub(/^    /, "")' "$(file "$page")" >"$work/figure-page.txt"
		if ! LC_ALL=C awk -f "$top/sheet/report.awk" "$work/figure-page.txt" \
		    >"$work/figure-page-records.txt" 2>"$work/figure-error.txt" ||
		    ! policy=$(LC_ALL=C awk -F '\t' '$1 == "figure" { print $2; exit }' \
		    "$work/figure-page-records.txt") || [ -z "$policy" ]; then
			echo "the figure on $page is not a report with its figure:"
			sed 's/^/| /' "$work/figure-error.txt"
			failed=1
			continue
		fi
		policy=$policy LC_ALL=C awk -F '\t' '$2 == ENVIRON["policy"]' \
		    "$work/figure-records.txt" >"$work/figure-wanted.txt"
		if ! cmp -s "$work/figure-wanted.txt" "$work/figure-page-records.txt"; then
			echo "the figure on $page is not the program's report of $policy:"
			compare "$work/figure-wanted.txt" "$work/figure-page-records.txt" || :
			failed=1
		fi
	done
else
	echo "check: no program with its steps, so the figure is not run"
fi

# What the chart must show, from its data.
LC_ALL=C awk '
BEGIN {
	wanted = ENVIRON["work"] "/svg-wanted.txt"
	split("先来先服务 最短寻道时间优先 扫描算法 循环扫描算法", cn, " ")
}
/^# step/ { for (j = 3; j <= NF; j++) name[j - 2] = $j; p = NF - 2; next }
/^# total/ { for (j = 3; j <= NF; j++) total[j - 2] = $j; next }
/^# average/ { for (j = 3; j <= NF; j++) average[j - 2] = $j; next }
/^# turn / { turn = $3 >= 0; next }
/^# jump / { back = $3 >= 0; uncounted = $4 == "uncounted"; next }
/^#/ { next }
{
	for (j = 2; j <= NF; j++)
		if ($j != "-")
			print $j >wanted
}
END {
	if (turn)
		print "折返 turn" >wanted
	if (back)
		print "返回 return" >wanted
	if (back && uncounted)
		print "不计入 not counted" >wanted
	for (j = 1; j <= p; j++) {
		print name[j] " " cn[j] >wanted
		print "总长 total " total[j] "，平均 average " average[j] >wanted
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
	sh "$top/sheet/chart.sh" -s "$start" -o "$work/drawn" "$@"
	texts "$work/drawn/head-movement.svg" >"$work/drawn-texts.txt"
	release() {
		LC_ALL=C sed -n 's/^.*Produced by \(GNUPLOT [^<]*[^ <]\) *<.*$/\1/p' "$1"
	}
	if [ -n "$(release "$svg")" ] &&
	    [ "$(release "$svg")" = "$(release "$work/drawn/head-movement.svg")" ]; then
		if ! cmp -s "$work/drawn/head-movement.svg" "$svg"; then
			echo "$svg is not the chart that $(release "$svg") draws now (sh sheet/chart.sh redraws it)"
			failed=1
		fi
	elif ! cmp -s "$work/drawn-texts.txt" "$work/svg-texts.txt"; then
		echo "$svg does not hold the texts of the chart drawn now (sh sheet/chart.sh redraws it):"
		compare "$work/svg-texts.txt" "$work/drawn-texts.txt" || :
		failed=1
	fi
else
	echo "check: no gnuplot, so the chart is not drawn again"
fi

# Awk functions for the checks below: holds() is whether the lines
# text[1..lines] hold the lines block[1..size] as whole consecutive lines
# (with whole set, followed by an empty line or by the title of a
# head-movement figure, so that the block is a part of a report up to
# its end or its figure); check(head, lead) prints head and the block,
# each line after lead, and sets missing, where they do not, and empties
# the block.
holds='
function holds(   i, k, ok) {
	for (i = 1; i + size - 1 <= lines; i++) {
		ok = !whole || text[i + size] == "" ||
		    index(text[i + size], "磁头移动轨迹") == 1
		for (k = 1; k <= size && ok; k++)
			ok = text[i + k - 1] == block[k]
		if (ok)
			return 1
	}
	return 0
}
function check(head, lead,   k) {
	if (size > 0 && !holds()) {
		print head
		for (k = 1; k <= size; k++)
			print lead block[k]
		missing = 1
	}
	size = 0
}'

# find_blocks blocks page: prints each block of the file blocks that the
# page does not hold as whole consecutive lines; fails when there is one.
find_blocks() {
	page=$2 text=$(file "$2") LC_ALL=C awk "$holds"'
	BEGIN {
		page = ENVIRON["page"]
		while ((getline line <ENVIRON["text"]) > 0)
			text[++lines] = line
	}
	$0 == "" { check(page " lacks:", "| "); next }
	{ block[++size] = $0 }
	END { check(page " lacks:", "| "); exit missing }' "$1"
}
find_blocks "$work/both.txt" README.md || failed=1
find_blocks "$work/both.txt" README.zh-CN.md || failed=1
find_blocks "$work/chinese.txt" README.zh-CN.md || failed=1

# What a page says that its twin must say too, one a line, each after the
# number of its section (the headings above it): "heading <level>" for
# each heading, each sum and average with a mark where one is wrong, and
# each command line.
facts() {
	LC_ALL=C awk '
	/^#+ / { section++; print section "\theading " length($1); next }
	/^<!-- figure -->$/ { figure = 1; next }
	/^<!-- \/figure -->$/ { figure = 0; next }
	figure && /^    / { print section "\tfigure " ++row "\t" $0; next }
	/^    (cmake|g\+\+|cl|sh|python3|printf) / { print section "\t" $0 }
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
			print section "\t" e (s == part[2] ? "" : "   <- the terms add up to " s)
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
			print section "\t" e (a == part[5] ? "" : "   <- the quotient rounds to " a)
		}
	}' "$1" | LC_ALL=C sort -u
}
for pair in README.md:README.zh-CN.md docs/options.md:docs/options.zh-CN.md \
    docs/sheet.md:docs/sheet.zh-CN.md; do
	en=$(file "${pair%%:*}") zh=$(file "${pair#*:}")
	facts "$en" >"$work/en-facts.txt"
	facts "$zh" >"$work/zh-facts.txt"
	if grep -h -e '<-' "$work/en-facts.txt" "$work/zh-facts.txt" >"$work/wrong.txt"; then
		echo "wrong figures on ${pair%%:*} or ${pair#*:} (section number, figure):"
		sed 's/^/| /' "$work/wrong.txt"
		failed=1
	fi
	en=${pair%%:*} zh=${pair#*:} LC_ALL=C awk '
	BEGIN { en = ENVIRON["en"]; zh = ENVIRON["zh"] }
	NR == FNR { other[$0] = 1; next }
	!($0 in other) { print "only in " en ", section " $0 }
	{ mine[$0] = 1 }
	END { for (s in other) if (!(s in mine)) print "only in " zh ", section " s }' \
	    "$work/zh-facts.txt" "$work/en-facts.txt" | LC_ALL=C sort >"$work/unpaired.txt"
	if [ -s "$work/unpaired.txt" ]; then
		echo "${pair%%:*} and ${pair#*:} do not pair section by section (a heading, a sum or a command):"
		sed 's/^/| /' "$work/unpaired.txt"
		failed=1
	fi
done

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

# The links of a page to files of the project: each as "=target anchor",
# the target empty for the page itself and the anchor empty where the
# link names none (the "=" keeps an empty target for read).
links() {
	LC_ALL=C awk '
	{
		line = $0
		while (match(line, /\]\([^) ]+\)/)) {
			link = substr(line, RSTART + 2, RLENGTH - 3)
			line = substr(line, RSTART + RLENGTH)
			if (link ~ /^[a-z]+:/)
				continue
			at = index(link, "#")
			if (at)
				print "=" substr(link, 1, at - 1) "\t" substr(link, at + 1)
			else
				print "=" link "\t"
		}
	}' "$1"
}
# The anchors of a page's headings, as a Markdown renderer makes them:
# lower case, the punctuation dropped (the full-width forms too), each
# blank a hyphen.
anchors() {
	LC_ALL=C awk '
	/^#+ / {
		h = $0
		sub(/^#+ /, "", h)
		h = tolower(h)
		gsub(/[!-,.\/:-@[-^`{-~]/, "", h)
		gsub(/：|，|、|（|）|“|”|—|。|·/, "", h)
		gsub(/ /, "-", h)
		print h
	}' "$1"
}
# What a page quotes of the program's output that no problem's reports
# (tests/problems/*.txt) hold as whole consecutive lines up to the end of
# a part: a quote is the indented lines from one that starts a report
# ("最终寻道序列为：") or the statement of a problem ("本程序按以下条件构建：")
# up to the next such line or the end of the indented block, and it must
# run to the empty line that ends the statement or the report, or to the
# report's figure: a quote that stops short of a line the program prints
# there (a line of the statement added, a table of steps) is stale.
quotes() {
	for reports in "$top"/tests/problems/*.txt; do
		printf '%s\n' "$reports"
	done >"$work/reports.txt"
	LC_ALL=C awk "$holds"'
	BEGIN {
		whole = 1
		list = ENVIRON["work"] "/reports.txt"
		while ((getline name <list) > 0)
			while ((getline line <name) > 0)
				text[++lines] = line
		text[++lines] = ""
	}
	/^    (最终寻道序列为：|本程序按以下条件构建：)/ {
		check(first ":", "    ")
		first = FNR
		block[++size] = substr($0, 5)
		next
	}
	size && /^    / { block[++size] = substr($0, 5); next }
	{ check(first ":", "    ") }
	END { check(first ":", "    ") }' "$1"
}
# The rows of a table whose cells are not as many as its head's: a "|" in
# a cell that is not written "\|" splits it.
tables() {
	LC_ALL=C awk '
	function cells(s) {
		gsub(/\\\|/, "", s)
		return gsub(/\|/, "", s)
	}
	!/^\|/ { head = 0; next }
	!head { head = cells($0); next }
	cells($0) != head { print FNR ": " $0 }' "$1"
}
# The presets that the pages' commands name, each that CMakePresets.json
# lacks.
LC_ALL=C sed -n 's/^ *"name": "\([^"]*\)".*$/\1/p' "$top/CMakePresets.json" |
    LC_ALL=C sort -u >"$work/presets.txt"
presets() {
	LC_ALL=C awk '
	BEGIN {
		while ((getline name <(ENVIRON["work"] "/presets.txt")) > 0)
			preset[name] = 1
	}
	/^    / {
		line = $0
		while (match(line, /--preset [^ ]+/)) {
			name = substr(line, RSTART + 9, RLENGTH - 9)
			line = substr(line, RSTART + RLENGTH)
			if (!(name in preset))
				print FNR ": --preset " name
		}
	}' "$1"
}
for page in $pages; do
	text=$(file "$page")
	if quotes "$text" >"$work/wrong.txt" && [ -s "$work/wrong.txt" ]; then
		echo "output quoted on $page that no problem's reports (tests/problems/) hold, up to the end of its part or its figure:"
		sed 's/^/| /' "$work/wrong.txt"
		failed=1
	fi
	if presets "$text" >"$work/wrong.txt" && [ -s "$work/wrong.txt" ]; then
		echo "commands on $page name presets that CMakePresets.json lacks:"
		sed 's/^/| /' "$work/wrong.txt"
		failed=1
	fi
	if tables "$text" >"$work/wrong.txt" && [ -s "$work/wrong.txt" ]; then
		echo "rows of a table on $page with more or fewer cells than its head:"
		sed 's/^/| /' "$work/wrong.txt"
		failed=1
	fi
	if books "$text" | grep -e '<-' >"$work/wrong.txt"; then
		echo "wrong textbook figures on $page:"
		sed 's/^/| /' "$work/wrong.txt"
		failed=1
	fi
	dir=$(dirname "$page")
	links "$text" >"$work/links.txt"
	while IFS='	' read -r target anchor; do
		target=${target#=}
		if [ -z "$target" ]; then
			to=$text
		else
			to=$top/$dir/$target
		fi
		if [ ! -e "$to" ]; then
			echo "$page links to $target, which does not exist"
			failed=1
		elif [ -n "$anchor" ] && ! anchors "$to" | grep -qxF -e "$anchor"; then
			echo "$page links to $target#$anchor, a heading that ${target:-it} lacks"
			failed=1
		fi
	done <"$work/links.txt"
done

if [ $failed -ne 0 ]; then
	if [ -s "$work/stderr.txt" ]; then
		echo "the program's standard error:"
		cat "$work/stderr.txt"
	fi
	exit 1
fi
echo "check: the chart and the pages agree with the program and with each other"
