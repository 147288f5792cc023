#!/bin/sh
# Measures the answers of the largest sheets the limits allow, with
# gnuplot: 1000 problems of 10 requests (10,000 in all), and 263 of 38
# (9,994), the most requests a drawn chart holds, the sweeps going to
# both ends of the disk so that every route has its most moves.  Each is
# configured and built (the target answers) in a clean build folder;
# prints the seconds and the size of each of the three files, and where
# Chromium is found (CHROMIUM names it, or chromium on PATH), the seconds
# it takes to print answers.html to PDF.  It prints figures only; it
# never fails on a slow machine.
#
# usage: bench/sheet-size.sh [jobs]    (default: the processors)

set -eu
. "$(dirname "$0")/sheet-common.sh"

# sheet problems requests: problems of that many requests each, every
# problem from its own start track.
sheet() {
	awk -v problems="$1" -v requests="$2" 'BEGIN {
		for (i = 1; i <= problems; i++) {
			queue = ""
			for (r = 1; r <= requests; r++)
				queue = queue (r > 1 ? "," : "") (i * 7 + r * 37) % 200
			printf "p%d DISK_START=%d DISK_REQUESTS=%s DISK_TURN=ends\n", i, i % 200, queue
		}
	}' >"$work/sheet-$1.txt"
}

# answer problems: configures and builds the sheet of that many problems
# and prints its figures.
answer() {
	build_sheet "$1" "$work/sheet-$1.txt"
	charts=$(grep -c 'src="data:image/png;base64,' "$work/build-$1/answers.html" || true)
	printf 'sheet of %d problems of %d requests: %.0f s, %d charts\n' "$1" "$2" \
	    "$(awk -v a="$started" -v b="$built" 'BEGIN { print (b - a) / 1e9 }')" "$charts"
	for file in answers.txt answers.html questions.html; do
		printf '  %-15s %10d bytes\n' "$file" "$(wc -c <"$work/build-$1/$file")"
	done
	if [ -n "$chromium" ]; then
		a=$(now)
		sandbox=
		[ "$(id -u)" != 0 ] || sandbox=--no-sandbox
		if HOME=$work "$chromium" --headless --disable-gpu --no-first-run $sandbox \
		    --user-data-dir="$work/profile" --no-pdf-header-footer \
		    --print-to-pdf="$work/answers.pdf" "$work/build-$1/answers.html" \
		    >"$work/chromium.log" 2>&1; then
			b=$(now)
			printf '  Chromium prints answers.html to PDF in %.0f s (%d bytes)\n' \
			    "$(awk -v a="$a" -v b="$b" 'BEGIN { print (b - a) / 1e9 }')" "$(wc -c <"$work/answers.pdf")"
		else
			echo "  Chromium could not print answers.html"
		fi
	fi
	rm -rf "$work/build-$1" "$work/answers.pdf"
}
chromium=${CHROMIUM:-$(command -v chromium || true)}

sheet 1000 10
sheet 263 38
answer 1000 10
answer 263 38
