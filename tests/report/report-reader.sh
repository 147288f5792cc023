#!/bin/sh
# sheet/report.awk, the one reader of the program's reports:
# - every problem's expected reports (problems/*.txt, with and without the
#   step table) read into records that give back every byte of the file
#   when written out again in the program's layout, with LF and with CRLF;
# - the fixtures in report/ (the marks of a counted return, the LOOK and
#   C-LOOK headings, the head-movement figure, menus, prompts and a bad
#   selection between the reports) read into the records written by hand
#   beside them;
# - each case of report/bad-input.txt refused: status 1, nothing on
#   standard output, one line "error<TAB>…" holding the case's words;
# - with a program: its whole session 1, 2, 9, 3, 4, 0 (menus, prompts and
#   a bad selection) read into the same records as its expected reports,
#   or, for a GBK build, refused at its first line with a message naming
#   GBK, as is each line of it that is not ASCII, read alone.
#
# usage: report-reader.sh work-dir [reports encoding command...]

set -u
here=$(cd "$(dirname "$0")" && pwd)
reader=$here/../../sheet/report.awk
work=$1
shift
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0
tab=$(printf '\t')
us=$(printf '\037')
cr=$(printf '\r')

read_report() {
	LC_ALL=C awk -f "$reader" "$@"
}
# gives input expected what: input, with LF line ends and with CRLF, must
# be read into exactly the records of the file expected.
gives() {
	sed "s/\$/$cr/" "$1" >"$work/crlf.txt"
	for ends in lf crlf; do
		input=$1
		[ $ends = lf ] || input=$work/crlf.txt
		if ! read_report "$input" >"$work/got.records" 2>&1 ||
		    ! cmp -s "$2" "$work/got.records"; then
			echo "report-reader: $3 ($ends) gives other records than $2:"
			diff "$2" "$work/got.records" | sed 's/^/| /'
			failed=1
		fi
	done
}

# The records written back in the program's layout.
write_back() {
	LC_ALL=C awk -f "$here/../harness/report-layout.awk"
}

# Every problem's reports, as they are and with CRLF line ends.
count=0
for file in "$here"/../problems/*.txt; do
	name=$(basename "$file" .txt)
	count=$((count + 1))
	if ! read_report "$file" >"$work/$name.records" 2>"$work/$name.err"; then
		echo "report-reader: problems/$name.txt refused:"
		sed 's/^/| /' "$work/$name.err"
		failed=1
		continue
	fi
	if ! write_back <"$work/$name.records" >"$work/$name.back" ||
	    ! cmp -s "$file" "$work/$name.back"; then
		echo "report-reader: problems/$name.txt, read and written back, differs:"
		diff "$file" "$work/$name.back" | sed 's/^/| /'
		failed=1
	fi
	# A step table has one row for each track of its route.
	LC_ALL=C awk -F '\t' -v name="$name" '
	$1 == "report" { policy = $2; visits = split($3, t, ","); steps[policy] = 0; routes[policy] = visits }
	$1 == "step" { steps[policy]++ }
	$1 == "heading" { tables++ }
	END {
		for (p in routes)
			if (tables && steps[p] != routes[p]) {
				printf "report-reader: problems/%s.txt: %s has %d steps for %d tracks\n", name, p, steps[p], routes[p]
				bad = 1
			}
		exit bad
	}' "$work/$name.records" || failed=1
	gives "$file" "$work/$name.records" "problems/$name.txt"
done
if [ $count -eq 0 ]; then
	echo "report-reader: no problems in $here/../problems"
	failed=1
fi

# The fixtures and their records, written by hand.
for file in "$here"/*.records; do
	name=$(basename "$file" .records)
	gives "$here/$name.txt" "$file" "report/$name.txt"
done

# The refusals.
cases=0
if ! awk -f "$here/../harness/cases.awk" -v columns='name text words' \
    "$here/bad-input.txt" >"$work/bad-input.cases"; then
	echo "report-reader: report/bad-input.txt is out of shape"
	exit 1
fi
while IFS=$us read -r name text words; do
	cases=$((cases + 1))
	# shellcheck disable=SC2059
	printf "$text" >"$work/bad-$name.txt"
	read_report "$work/bad-$name.txt" >"$work/bad-$name.out" 2>"$work/bad-$name.err"
	status=$?
	lines=$(wc -l <"$work/bad-$name.err" | tr -d ' ')
	if [ $status -ne 1 ] || [ -s "$work/bad-$name.out" ] || [ "$lines" != 1 ] ||
	    ! grep -q "^error$tab" "$work/bad-$name.err" ||
	    ! grep -qF -e "$words" "$work/bad-$name.err"; then
		echo "report-reader: bad input $name: wanted status 1, no output and one line 'error<TAB>…$words…'; status $status, and:"
		sed 's/^/| /' "$work/bad-$name.out" "$work/bad-$name.err"
		failed=1
	fi
done <"$work/bad-input.cases"
if [ $cases -eq 0 ]; then
	echo "report-reader: no cases in report/bad-input.txt"
	failed=1
fi

# A program's whole session.
if [ $# -gt 0 ]; then
	reports=$1 encoding=$2
	shift 2
	printf '1\n2\n9\n3\n4\n0\n' | "$@" >"$work/session.txt" 2>"$work/session.err"
	status=$?
	if [ $status -ne 0 ] || [ -s "$work/session.err" ]; then
		echo "report-reader: the program ended with status $status, or wrote on standard error:"
		sed 's/^/| /' "$work/session.err"
		failed=1
	elif [ "$encoding" = GBK ]; then
		# The whole session is refused at its first line, and so is each
		# line of it that is not ASCII, read alone.
		gbk_refused() {
			read_report "$1" >"$work/gbk.out" 2>"$work/gbk.err"
			status=$?
			lines=$(wc -l <"$work/gbk.err" | tr -d ' ')
			if [ $status -ne 1 ] || [ -s "$work/gbk.out" ] || [ "$lines" != 1 ] ||
			    ! grep -q "^error${tab}line 1: .* is GBK, not UTF-8" "$work/gbk.err"; then
				echo "report-reader: $2 is not refused at its line 1 naming GBK; status $status, and:"
				sed 's/^/| /' "$work/gbk.out" "$work/gbk.err"
				failed=1
			fi
		}
		gbk_refused "$work/session.txt" "a GBK build's session"
		LC_ALL=C grep -n "[^ -~$cr]" "$work/session.txt" >"$work/gbk-lines.txt"
		if [ "$(wc -l <"$work/gbk-lines.txt" | tr -d ' ')" -lt 10 ]; then
			echo "report-reader: a GBK build's session holds fewer than 10 lines that are not ASCII:"
			sed 's/^/| /' "$work/session.txt"
			failed=1
		fi
		while IFS= read -r line; do
			printf '%s\n' "${line#*:}" >"$work/gbk-line.txt"
			gbk_refused "$work/gbk-line.txt" "line ${line%%:*} of a GBK build's session"
		done <"$work/gbk-lines.txt"
	elif ! read_report "$reports" >"$work/session.expected" 2>&1 ||
	    ! read_report "$work/session.txt" >"$work/session.records" 2>&1 ||
	    ! cmp -s "$work/session.expected" "$work/session.records"; then
		echo "report-reader: the session's records are not those of $reports:"
		diff "$work/session.expected" "$work/session.records" | sed 's/^/| /'
		failed=1
	fi
fi

[ $failed -eq 0 ] && echo "report-reader: $count problems, the fixtures and $cases refusals: ok"
exit $failed
