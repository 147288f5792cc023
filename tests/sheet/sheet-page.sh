#!/bin/sh
# The pages of a sheet in a real browser: headless Chromium opens
# answers.html and questions.html from the file system and prints each to
# PDF, and the PDF must show every problem whole.
#
# - Every chart was drawn: answers.html holds one whole PNG for each
#   problem, and its PDF shows one image of each one's size for each, none
#   on two pages (an image that a page break cuts is drawn on both; an
#   image that cannot be shown, as the small icon of a broken image).
# - With reports-dir, every problem's four totals and averages, as its
#   reports give them, stand in the row of their policy, in that
#   problem's part of the answers (from its heading "Problem <n>", not
#   the head "Problem <n>, continued" of a page it runs on to).
# - questions.html holds no answer: no figure of a table, no chart.
# - Neither page shows a local path: the sheet's folder or the build's.
# - No table is cut by a page break, on either page: each page holds as
#   many beginnings of each kind of table as ends, from its first row or
#   caption, which a browser writes once, to its last row (the
#   conditions, from "磁盘 disk" to "C-SCAN's return"; the four policies,
#   from "The four policies" to "circular scan" or "circular look"; the
#   tables of steps, from their caption's "：从 " (after the policy), to
#   "平均寻道长度").  The head of a table that a page break cuts stands
#   on both pages.
# - Each policy's row is found by its name and its Chinese, LOOK's and
#   C-LOOK's where the heading of its table of steps says so.
# - Each PDF has at most most-pages pages ("-": any number).
#
# It leaves the PDFs, a screenshot and each page of the PDFs as PNG in
# work-dir, for a person to look at.
#
# usage: sheet-page.sh work-dir folder sheet reports-dir|- most-pages chromium
#   folder       where the build wrote answers.html and questions.html
#   sheet        the sheet that was answered
#   reports-dir  each problem's reports, <name>.txt
# Needs pdfimages, pdftotext and pdftoppm (poppler-utils).

set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$1 folder=$2 sheet=$3 reports=$4 most=$5 chromium=$6
html=$folder/answers.html
rm -rf "$work" && mkdir -p "$work/home" "$work/profile" || exit 1
failed=0
fail() {
	echo "sheet-page: $*"
	failed=1
}

problems=$(awk '!/^[ \t]*(#|$)/ { n++ } END { print n + 0 }' "$sheet")

. "$here/../harness/chromium.sh"
# print kind: kind.html printed to kind.pdf, its text in kind-text.txt
# and its pages as PNG.
print() {
	url=file://$(cd "$folder" && pwd)/$1.html
	browse --print-to-pdf="$work/$1.pdf" --no-pdf-header-footer "$url" \
	    >>"$work/chromium.log"
	if [ ! -s "$work/$1.pdf" ]; then
		echo "sheet-page: Chromium printed no PDF of $url:"
		sed 's/^/| /' "$work/chromium.log"
		exit 1
	fi
	pdftoppm -png -r 40 "$work/$1.pdf" "$work/$1-page" &&
	    pdftotext -layout "$work/$1.pdf" "$work/$1-text.txt" || exit 1
}
print answers
print questions
browse --screenshot="$work/screenshot.png" --window-size=1000,3000 \
    --hide-scrollbars "file://$(cd "$folder" && pwd)/answers.html" \
    >>"$work/chromium.log"

# Every chart drawn, once: each a whole PNG, from its signature to its
# last chunk, IEND.
grep -o '<img [^>]*src="data:image/png;base64,[^"]*"' "$html" |
    sed 's/^.*base64,//; s/"$//' >"$work/charts.txt"
images=$(wc -l <"$work/charts.txt" | tr -d ' ')
[ "$images" = "$problems" ] ||
	fail "answers.html holds $images charts as PNG for $problems problems"
k=0
while read -r data; do
	k=$((k + 1))
	printf '%s' "$data" | base64 -d >"$work/chart-$k.png" 2>/dev/null
	head=$(head -c 8 "$work/chart-$k.png" | od -An -tx1 | tr -d ' \n')
	tail=$(tail -c 8 "$work/chart-$k.png" | od -An -tx1 | tr -d ' \n')
	[ "$head" = 89504e470d0a1a0a ] && [ "$tail" = 49454e44ae426082 ] ||
		fail "chart $k of answers.html is not a whole PNG (it begins $head and ends $tail)"
	# Its width and height, the first two numbers of its first chunk.
	od -An -tu1 -j 16 -N 8 "$work/chart-$k.png" | awk '{
		for (i = 1; i <= NF; i++) b[n++] = $i
	} END {
		print b[0] * 16777216 + b[1] * 65536 + b[2] * 256 + b[3], b[4] * 16777216 + b[5] * 65536 + b[6] * 256 + b[7]
	}'
done <"$work/charts.txt" | sort >"$work/chart-sizes.txt"
pdfimages -list "$work/answers.pdf" >"$work/images.txt"
awk 'NR > 2 && $3 == "image" { print $4, $5 }' "$work/images.txt" | sort >"$work/printed-sizes.txt"
if ! cmp -s "$work/chart-sizes.txt" "$work/printed-sizes.txt"; then
	fail "the PDF does not show each chart once, whole, at its size (one missing, or cut in two by a page break): the charts are"
	sed 's/^/| /' "$work/chart-sizes.txt"
	echo "and the PDF's images:"
	sed 's/^/| /' "$work/images.txt"
fi

# The totals and averages, in the part of each problem.
if [ "$reports" != - ]; then
	k=0
	awk '!/^[ \t]*(#|$)/ { print $1 }' "$sheet" >"$work/names.txt"
	while IFS= read -r name; do
		k=$((k + 1))
		awk -v k="$k" '
		match($0, /Problem [0-9]+($|[^,0-9])/) {
			n = substr($0, RSTART + length("Problem "))
			sub(/[^0-9].*$/, "", n)
			inside = n == k
		}
		inside { gsub(/[ \t\f]+/, " "); print }' "$work/answers-text.txt" >"$work/part-$k.txt"
		if [ ! -s "$work/part-$k.txt" ]; then
			fail "the PDF has no part of problem $k, $name"
			continue
		fi
		LC_ALL=C awk -f "$here/../../sheet/report.awk" "$reports/$name.txt" >"$work/records-$k.txt" ||
			fail "sheet/report.awk cannot read $reports/$name.txt"
		# Each policy as its row names it: SCAN and C_SCAN as LOOK and
		# C-LOOK where the heading of the step table says so.
		awk -F '\t' '
		$1 == "report" { policy[++n] = $2; figures[n] = $4 " " $5 }
		$1 == "heading" && $3 ~ /^C-LOOK，/ { policy[n] = "C-LOOK" }
		$1 == "heading" && $3 ~ /^LOOK，/ { policy[n] = "LOOK" }
		END { for (i = 1; i <= n; i++) print policy[i], figures[i] }' "$work/records-$k.txt" >"$work/figures-$k.txt"
		[ "$(wc -l <"$work/figures-$k.txt")" -eq 4 ] ||
			fail "$reports/$name.txt does not hold four totals lines"
		while read -r label total average; do
			case $label in
			FIFO) row="FIFO 先来先服务" ;;
			SSTF) row="SSTF 最短寻道时间优先" ;;
			SCAN) row="SCAN 扫描算法" ;;
			C_SCAN) row="C_SCAN 循环扫描算法" ;;
			LOOK) row="LOOK 扫描算法" ;;
			C-LOOK) row="C-LOOK 循环扫描算法" ;;
			esac
			# The name, then its English, which may wrap, then the figures.
			awk -v row="$row" -v figures=" $total $average " '
			index($0, row) == 1 || index($0, " " row) { at = index($0, row); if (index(substr($0, at) " ", figures)) found = 1 }
			END { exit !found }' "$work/part-$k.txt" ||
				fail "$name: the PDF lacks $label's total $total and average $average in its row ('$row ... $total $average')"
		done <"$work/figures-$k.txt"
	done <"$work/names.txt"
fi

# No local path on the pages: neither the sheet's folder nor the build's.
for kind in answers questions; do
	for path in "$(cd "$(dirname "$sheet")" && pwd)" "$(cd "$folder" && pwd)"; do
		grep -qF -e "$path" "$folder/$kind.html" "$work/$kind-text.txt" &&
			fail "$kind.html shows the local path $path"
	done
done

# The questions hold no answer: no figure in a table, no chart.
grep -q -e '<td class="number">' -e '<img ' "$folder/questions.html" &&
	fail "questions.html holds an answer: a figure in a table or a chart"

# Each table whole on its page, and the pages at most most-pages.
for kind in answers questions; do
	awk '
	BEGIN {
		n = split("磁盘 disk|C-SCAN'\''s return|The four policies|circular |：从 |平均寻道长度", mark, "|")
		page = 1
	}
	function count(text,   k, at) {
		for (k = 1; k <= n; k++) {
			at = text
			while ((i = index(at, mark[k])) > 0) {
				seen[page, k]++
				at = substr(at, i + length(mark[k]))
			}
		}
	}
	{
		line = $0
		while ((f = index(line, "\f")) > 0) {
			count(substr(line, 1, f - 1))
			line = substr(line, f + 1)
			page++
		}
		count(line)
	}
	END {
		for (p = 1; p <= page; p++)
			for (k = 1; k <= n; k += 2)
				if (seen[p, k] + 0 != seen[p, k + 1] + 0)
					printf "page %d holds %d of \"%s\" and %d of \"%s\"\n", p, seen[p, k], mark[k], seen[p, k + 1], mark[k + 1]
	}' "$work/$kind-text.txt" >"$work/$kind-cut.txt"
	if [ -s "$work/$kind-cut.txt" ]; then
		fail "a table of $kind.html is cut by a page break (the beginnings and the ends of its kind differ on a page):"
		sed 's/^/| /' "$work/$kind-cut.txt"
	fi
	pages=$(awk '{ n += gsub(/\f/, "") } END { print n }' "$work/$kind-text.txt")
	if [ "$most" != - ] && [ "$pages" -gt "$most" ]; then
		fail "$kind.html of $problems problems prints on $pages pages, more than $most"
	fi
	echo "sheet-page: $kind.html: $problems problems on $pages pages"
done

echo "sheet-page: the PDFs, a screenshot and the pages as PNG are in $work"
[ $failed -eq 0 ] && echo "sheet-page: $problems problems, every chart and table whole"
exit $failed
