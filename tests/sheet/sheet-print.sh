#!/bin/sh
# A sheet's pages as they print on A4, measured in a real browser.  Each
# page is copied with a script of this test and its rules of print made
# those of the screen, laid out in columns the size of an A4 page's
# content (from the page's own @page rule), so that each column is a
# page; headless Chromium lays the copy out, and the script
# (sheet-measure.js) writes what it finds into the copy, read back with
# --dump-dom.  The page itself is printed to PDF beside it.  Each page
# must have:
#
# - no content wider or taller than its box (a cell, a caption, a
#   heading, a paragraph, a chart), no box wider than what holds it, and
#   no two boxes over each other;
# - no table that a page could hold broken across two, and no problem's
#   heading apart from its statement and conditions;
# - as many pages in the PDF as the columns of the copy, so that the copy
#   is laid out as the print is (where no table is taller than a page:
#   the print repeats the head of such a table on each page, the columns
#   do not);
# - on every page after the first, first a problem's heading: "题目
#   N（续）" of the problem that goes on from the page before, or "题目
#   N：" of the next one, beginning there;
# - every chart's smallest text at least 7 pt on paper: the smallest font
#   that sheet/head-movement.gp gives, times the font scale of its print
#   terminal, times the chart's width as printed over its width in pixels.
#
# usage: sheet-print.sh work-dir folder chromium
#   folder  where the build wrote answers.html and questions.html
# Needs pdfinfo and pdftotext (poppler-utils).

set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$1 folder=$(cd "$2" && pwd) chromium=$3
rm -rf "$work" && mkdir -p "$work/home" || exit 1
failed=0
fail() {
	echo "sheet-print: $*"
	failed=1
}
. "$here/../harness/chromium.sh"

# The smallest text of a printed chart, in points at a scale of 1: the
# least font size of the gnuplot script (its print terminal's, a size
# written out, or its variable small, as the print branch sets it) times
# its print terminal's scale.
gp=$here/../../sheet/head-movement.gp
smallest=$(awk '
function least_of(n) {
	if (least == "" || n + 0 < least + 0)
		least = n + 0
}
/format eq "print"/ { inside = 1; next }
inside && /^}/ { inside = 0 }
inside && /set terminal/ {
	if (match($0, /fontscale [0-9.]+/))
		scale = substr($0, RSTART + 10, RLENGTH - 10)
}
/^[ \t]*small = [0-9]+/ {
	n = $0
	sub(/^[ \t]*small = /, "", n)
	if (inside)
		print_small = n + 0
	else
		small = n + 0
}
{
	line = $0
	while (match(line, /font "[^"]*,[0-9.]+"/)) {
		font = substr(line, RSTART, RLENGTH)
		sub(/^.*,/, "", font)
		sub(/"$/, "", font)
		least_of(font)
		line = substr(line, RSTART + RLENGTH)
	}
	if ($0 ~ /font sprintf\(",%d", small\)/)
		uses_small = 1
}
END {
	if (uses_small)
		least_of(print_small != "" ? print_small : small)
	if (scale == "" || least == "")
		exit 1
	print least * scale
}' "$gp") || {
	echo "sheet-print: $gp has no print terminal with a font scale, or no font size"
	exit 1
}

for kind in answers questions; do
	page=$folder/$kind.html
	# The page's content box, from its @page rule: A4 less the margins.
	box=$(sed -n 's/^@page { size: A4; margin: \([0-9.]*\)mm \([0-9.]*\)mm; }$/\1 \2/p' "$page")
	case $box in
	*' '*) ;;
	*) fail "$kind.html has no rule '@page { size: A4; margin: <v>mm <h>mm; }'"; continue ;;
	esac
	set -- $box
	width=$(awk -v h="$2" 'BEGIN { print 210 - 2 * h }')
	height=$(awk -v v="$1" 'BEGIN { print 297 - 2 * v }')
	# The copy: print's rules for all media, screen's none, the body in
	# columns of a page's content each, and the script.
	awk -v width="$width" -v height="$height" -v script="$here/sheet-measure.js" '
	/^@media screen / { next }
	{ sub(/^@media print /, "@media all ") }
	/^<\/head>/ {
		printf "<style>html { margin: 0; } body { margin: 0; max-width: none; width: %smm; height: %smm; column-count: 1; column-fill: auto; column-gap: 10mm; }</style>\n<script>\n", width, height
		while ((getline line <script) > 0)
			print line
		print "</script>"
	}
	{ print }' "$page" >"$work/$kind-measure.html"
	browse --dump-dom --virtual-time-budget=20000 --window-size=1400,1200 \
	    "file://$work/$kind-measure.html" >"$work/$kind-dom.html"
	awk '/<pre id="findings">/ { n = 0; inside = 1; next }
	inside && /<\/pre>/ { inside = 0; next }
	inside { line[++n] = $0 }
	END { for (i = 1; i <= n; i++) if (line[i] != "") print line[i] }' \
	    "$work/$kind-dom.html" >"$work/$kind-findings.txt"
	if ! grep -q '^pages [0-9]' "$work/$kind-findings.txt"; then
		fail "the measuring script wrote no findings into $work/$kind-dom.html"
		continue
	fi
	grep -v '^pages \|^chart \|^long ' "$work/$kind-findings.txt" >"$work/$kind-faults.txt"
	if [ -s "$work/$kind-faults.txt" ]; then
		fail "$kind.html, laid out as it prints on A4:"
		sed 's/^/| /' "$work/$kind-faults.txt"
	fi
	columns=$(sed -n 's/^pages //p' "$work/$kind-findings.txt")

	browse --print-to-pdf="$work/$kind.pdf" --no-pdf-header-footer "file://$page" >/dev/null
	if [ ! -s "$work/$kind.pdf" ]; then
		fail "Chromium printed no PDF of $page"
		continue
	fi
	printed=$(pdfinfo "$work/$kind.pdf" | sed -n 's/^Pages: *//p')
	long=$(sed -n 's/^long //p' "$work/$kind-findings.txt")
	[ "$long" != 0 ] || [ "$printed" = "$columns" ] ||
		fail "$kind.html prints on $printed pages, and its copy laid out in pages takes $columns: the measure is not of the print"
	# Each word with its page and height: on the first line of a page
	# after the first must stand "题目 N（续）", N the problem that the
	# page before ends in, or "题目 N：" of the next one, beginning there.
	pdftotext -bbox "$work/$kind.pdf" "$work/$kind-words.html" || exit 1
	awk '
	function finish() {
		if (page < 2)
			return
		if (found == "")
			printf "page %d has no 题目 N（续） or 题目 N： on its first line\n", page
		else if (found != last && found != last + 1)
			printf "page %d begins with problem %d after problem %d\n", page, found, last
	}
	/<page / { finish(); last = most; page++; top = ""; found = ""; previous = ""; next }
	/<word / {
		word = $0
		sub(/^.*">/, "", word)
		sub(/<\/word>.*$/, "", word)
		y = $0
		sub(/^.*yMin="/, "", y)
		sub(/".*$/, "", y)
		y += 0
		if (top == "" || y < top - 3) {
			top = y
			found = ""
		}
		n = word
		sub(/（续）$|：.*$/, "", n)
		if (previous == "题目" && n != word && n ~ /^[0-9]+$/ && y <= top + 3 && found == "")
			found = n
		if (previous == "题目" && n != word && n ~ /^[0-9]+$/ && n + 0 > most)
			most = n + 0
		previous = word
	}
	END { finish() }' "$work/$kind-words.html" >"$work/$kind-heads.txt"
	if [ -s "$work/$kind-heads.txt" ]; then
		fail "$kind.html runs a problem on to a page without its heading:"
		sed 's/^/| /' "$work/$kind-heads.txt"
	fi
	echo "sheet-print: $kind.html: $printed pages"
	sed -n 's/^chart //p' "$work/$kind-findings.txt" | awk -v least="$smallest" '{
		pt = least * $1 / $2
		if (pt < 7)
			printf "a chart %s px wide of %s prints its smallest text at %.2f pt\n", $1, $2, pt
	}' >"$work/$kind-charts.txt"
	if [ -s "$work/$kind-charts.txt" ]; then
		fail "$kind.html: text of a chart under 7 pt on paper:"
		sed 's/^/| /' "$work/$kind-charts.txt"
	fi
done
[ $failed -eq 0 ] && echo "sheet-print: both pages whole on A4"
exit $failed
