#!/bin/sh
# The pages of a sheet of problems, in Chinese with English beside it, to
# read in a browser or print on A4: no script, nothing fetched, each
# chart inline as a PNG.  answers.html gives each problem's answers;
# questions.html the same problems, numbered alike, with the tables of
# steps left empty, for a class to fill in.
#
# usage: sheet-page.sh section problem records work gnuplot awk facts most
#        sheet-page.sh page answers|questions list sheet out awk date
#
# section  writes work/answer.html and work/question.html, the parts of
#          the two pages for one problem: its number and name, its
#          statement and the conditions the program says it was built
#          for; then on the answer page a table of the four policies'
#          totals, averages and routes, the four tables of steps and the
#          chart of the head's movement, and on the question page the
#          four tables of steps with empty rows, each with an empty grid
#          under it, tracks across and a row a step.  problem is the
#          problem's facts (lines "key<TAB>value": name, number, start,
#          tracks, way, requests, statement, as Sheet.cmake writes them);
#          records the records of its answer that sheet/report.awk
#          wrote (answer.records, beside answer.txt, from sheet-run.cmake).
#          The chart is drawn by sheet/chart.sh with
#          gnuplot from those records and the problem's start,
#          tracks and way; with gnuplot "-", or for a route too long to
#          draw, a line says why there is no chart; beyond the first
#          most problems the data alone is written, its routes checked,
#          and a line says how to draw the chart.  facts is the
#          build's source-facts.txt (cmake/Source.cmake).
# page     writes to out the whole page of the kind named: the sheet's
#          title, what answered it and when (sheet is the sheet's facts:
#          "sheet", "title", "count", "note", which is "-" or why no
#          problem has a chart, "program" and "version"; date the date of
#          answering), and the part of each problem whose folder list
#          names, in turn.
#
# The English of the options' words and of the labels of the problem's
# lines, and the Chinese they stand beside, come from the facts.  Every
# text taken from the sheet or the program is HTML-escaped, and reaches
# awk as data (ENVIRON), never as a piece of its program.

set -eu
top=$(cd "$(dirname "$0")/.." && pwd)

# The parts of the page that are the same on both kinds: the head (its
# <title> the first line of the file $1) and its rules of print.  A4,
# tables never cut by a page break, problems one after another on the
# pages, each a table whose head, "题目 N（续）", a page it runs on to
# repeats, and which its own heading covers where it begins; charts
# across the page.  The browser's own header and footer (which print the
# file's local path) cannot be turned off by the page, so the page says,
# on screen only, how to.  Kind $2 is the body's class.
page_head() {
	cat <<'EOF'
<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
EOF
	sed -n 1p "$1"
	cat <<'EOF'
<style>
@page { size: A4; margin: 12mm 14mm; }
@media screen { body { margin: 6mm auto; } }
@media print { .screen { display: none; } }
body { font-family: "Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei", "PingFang SC", "WenQuanYi Micro Hei", "Droid Sans Fallback", sans-serif; font-size: 9.5pt; line-height: 1.25; color: #000; background: #fff; max-width: 182mm; margin: 0 auto; }
.en { color: #555; }
h1 { font-size: 14pt; margin: 0; overflow-wrap: anywhere; }
p.kind { font-size: 10.5pt; font-weight: bold; margin: 0 0 1mm; }
p.sheet, p.made { margin: 0 0 1mm; }
h2 { font-size: 12pt; margin: 0 0 1mm; break-after: avoid; overflow-wrap: anywhere; }
p { overflow-wrap: anywhere; }
p.statement { margin: 0 0 2mm; white-space: pre-line; break-after: avoid; }
table { border-collapse: collapse; margin: 0 0 2mm; break-inside: avoid; line-height: 1.15; }
caption { text-align: left; font-weight: bold; padding: 0 0 1mm; break-after: avoid; }
th, td { border: 1px solid #999; padding: 0.3mm 1.5mm; text-align: left; vertical-align: top; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
table.student { width: 100%; margin: 0 0 2mm; }
table.student th { width: 1%; white-space: nowrap; border: 0; padding: 0 1.5mm 0 0; vertical-align: bottom; }
table.student td { border: 0; border-bottom: 1px solid #000; height: 7mm; }
table.student td + th { padding-left: 4mm; }
section.problem { margin-top: 3mm; }
table.problem { width: 100%; margin: 0; break-inside: auto; }
table.problem > thead > tr > th { border: 0; padding: 0; height: 6mm; line-height: 6mm; font-size: 10pt; white-space: nowrap; text-align: right; }
table.problem > tbody > tr > td { border: 0; padding: 0; }
div.head { position: relative; margin-top: -6mm; background: #fff; break-inside: avoid; }
table.conditions, table.summary { font-size: 8pt; width: 100%; }
table.conditions th { width: 45%; }
table.summary th:first-child { width: 40%; }
table.summary thead th:nth-child(2), table.summary thead th:nth-child(3) { width: 10%; }
div.steps { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); column-gap: 2mm; align-items: start; }
div.policy { break-inside: avoid; }
table.steps { font-size: 7.5pt; width: 100%; margin: 0 0 2mm; table-layout: fixed; }
table.steps th .en, table.steps caption .en { display: block; }
table.steps col.track { width: 27%; }
table.steps col.distance { width: 25%; }
body.answers table.steps { font-size: 7pt; }
body.answers table.steps thead th, body.answers table.steps tbody td:last-child { font-size: 6pt; }
body.answers table.steps thead th .en, table.steps tr.total th .en { display: inline; }
body.answers table.steps tr.total th { font-weight: normal; }
body.answers table.steps span.figure { float: right; font-weight: bold; font-variant-numeric: tabular-nums; }
table.blank col.track { width: 40%; }
table.blank col.distance { width: 34%; }
table.blank thead th, table.blank tbody th { font-size: 6.5pt; }
table.blank td { height: 4.8mm; }
table.grid { width: 100%; table-layout: fixed; font-size: 7pt; }
table.grid caption { font-size: 7.5pt; }
table.grid th.step { width: 8mm; padding: 0 0.5mm; font-weight: normal; text-align: right; }
table.grid th.step .en { display: block; font-size: 6pt; }
table.grid th.tick { writing-mode: vertical-rl; font-weight: normal; padding: 0.5mm 0; text-align: right; vertical-align: bottom; }
table.grid td { height: 3.5mm; padding: 0; border-color: #bbb; }
figure.chart { margin: 0 0 2mm; break-inside: avoid; }
figure.chart img { display: block; width: 100%; object-fit: contain; }
figcaption { font-size: 9pt; }
p.no-chart { font-style: italic; }
p.screen { border: 1px solid #999; padding: 1mm 2mm; }
</style>
</head>
EOF
	printf '<body class="%s">\n' "$2"
}

section() {
	problem=$1 records=$2 work=$3 gnuplot=$4 awk=$5 facts=$6 most=$7
	# Each run works in a folder of its own, made afresh, so that two
	# builds at once do not write over each other's parts and no link
	# planted at a part's path is written through; the parts are renamed
	# into place whole.  A run that fails leaves its folder, to be read.
	scratch=$(mktemp -d "$work/page.XXXXXX")
	fact() {
		sed -n "s/^$1	//p" "$problem" | head -n 1
	}
	chart=-
	why=
	if [ "$gnuplot" != - ] && [ "$(fact number)" -gt "$most" ]; then
		sh "$top/sheet/chart.sh" -d -o "$scratch" -F "$facts" \
		    -s "$(fact start)" -t "$(fact tracks)" -w "$(fact way)" \
		    -r "$records" >"$scratch/chart.log" 2>&1 || {
			echo "problem $(fact number), $(fact name): sheet/chart.sh refuses its routes:" >&2
			cat "$scratch/chart.log" >&2
			exit 1
		}
		chart=beyond
	elif [ "$gnuplot" != - ]; then
		GNUPLOT=$gnuplot sh "$top/sheet/chart.sh" -f print -o "$scratch" -F "$facts" \
		    -s "$(fact start)" -t "$(fact tracks)" -w "$(fact way)" \
		    -r "$records" >"$scratch/chart.log" 2>&1 || {
			echo "problem $(fact number), $(fact name): sheet/chart.sh cannot draw the chart:" >&2
			cat "$scratch/chart.log" >&2
			exit 1
		}
		IFS='	' read -r chart what <"$scratch/chart.txt"
		case $chart in
		drawn)
			case $what in
			/*) ;;
			*) what=$scratch/$what ;;
			esac
			base64 <"$what" >"$scratch/figure.b64"
			{
				printf '<figure class="chart"><img alt="磁头移动轨迹 Head movement" src="data:image/png;base64,'
				tr -d '\n' <"$scratch/figure.b64"
				printf '"><figcaption>磁头移动轨迹 <span class="en" lang="en">Head movement</span></figcaption></figure>\n'
			} >"$scratch/figure.html"
			;;
		undrawn) why=$what ;;
		*)
			echo "problem $(fact number): sheet/chart.sh wrote no line drawn or undrawn in $scratch/chart.txt" >&2
			exit 1
			;;
		esac
	fi
	CHART=$chart FIGURE=$scratch/figure.html WHY=$why MOST=$most \
	    ANSWER=$scratch/answer.html QUESTION=$scratch/question.html \
	    LC_ALL=C "$awk" -f "$top/sheet/sheet-html.awk" -f "$top/sheet/sheet-section.awk" \
	    "$facts" "$problem" "$records"
	mv -f "$scratch/answer.html" "$work/answer.html"
	mv -f "$scratch/question.html" "$work/question.html"
	rm -rf "$scratch"
}

page() {
	kind=$1 list=$2 sheet=$3 out=$4 awk=$5 date=$6
	case $kind in
	answers) part=answer.html ;;
	questions) part=question.html ;;
	*)
		echo "sheet-page.sh page: '$kind' is neither answers nor questions" >&2
		exit 2
		;;
	esac
	trap 'rm -f "$out" "$out.head"' EXIT
	{
		KIND=$kind DATE=$date LC_ALL=C "$awk" -F '	' \
		    -f "$top/sheet/sheet-html.awk" -f "$top/sheet/sheet-title.awk" \
		    "$sheet" >"$out.head"
		page_head "$out.head" "$kind"
		sed 1d "$out.head"
		while IFS= read -r dir; do
			cat "$dir/$part"
		done <"$list"
		printf '</body>\n</html>\n'
	} >"$out"
	rm -f "$out.head"
	trap - EXIT
}

case ${1:-} in
section) shift; section "$@" ;;
page) shift; page "$@" ;;
*) echo "usage: sheet-page.sh section|page ..." >&2; exit 2 ;;
esac
