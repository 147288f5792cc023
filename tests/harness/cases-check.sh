#!/bin/sh
# The two readers of the tables of cases, cases.cmake and cases.awk, on
# the tables in cases/: good.tsv read into the lines of good.want, all
# columns in the header's order (and by cases.awk into good-picked.want,
# two columns named in another order), both written by hand with | for
# the separator; each bad-<name>.tsv refused by both, with the words of
# its first line "# refused: words" (blanks and CMake's line breaks
# aside), and cases.awk refusing a column that the header lacks.
#
# usage: cases-check.sh work-dir cmake

set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$1 cmake=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0
us=$(printf '\037')

# agrees what got want: the lines got, the separator shown as |, must be
# those of the file want.
agrees() {
	tr "$us" '|' <"$2" >"$2.shown"
	if ! cmp -s "$3" "$2.shown"; then
		echo "cases-check: $1 gives other lines than $(basename "$3"):"
		diff "$3" "$2.shown" | sed 's/^/| /'
		failed=1
	fi
}

# squeeze file: its text with every run of blanks and line ends as one blank.
squeeze() {
	tr -s ' \n' '  ' <"$1"
}

# refuses what words command...: the command must fail and say words.
refuses() {
	what=$1 words=$2
	shift 2
	if "$@" >"$work/out" 2>"$work/err"; then
		echo "cases-check: $what accepted, where it must be refused with '$words'"
		failed=1
	elif ! squeeze "$work/err" | grep -qF -e "$words"; then
		echo "cases-check: $what refused without the words '$words':"
		sed 's/^/| /' "$work/err"
		failed=1
	fi
}

good=$here/cases/good.tsv
if awk -f "$here/cases.awk" "$good" >"$work/awk.txt"; then
	agrees "cases.awk on good.tsv" "$work/awk.txt" "$here/cases/good.want"
else
	echo "cases-check: cases.awk refused good.tsv"
	failed=1
fi
if awk -f "$here/cases.awk" -v columns='message name' "$good" >"$work/picked.txt"; then
	agrees "cases.awk on good.tsv, columns message and name" \
	    "$work/picked.txt" "$here/cases/good-picked.want"
else
	echo "cases-check: cases.awk refused good.tsv, columns message and name"
	failed=1
fi
if "$cmake" -DTABLE="$good" -DOUT="$work/cmake.txt" -P "$here/cases-print.cmake" 2>"$work/cmake.err"; then
	agrees "cases.cmake on good.tsv" "$work/cmake.txt" "$here/cases/good.want"
else
	echo "cases-check: cases.cmake refused good.tsv:"
	sed 's/^/| /' "$work/cmake.err"
	failed=1
fi
refuses "a column the header lacks" "good.tsv:3: the header (name, input, message) has no column reason" \
    awk -f "$here/cases.awk" -v columns='name reason' "$good"

count=0
for table in "$here"/cases/bad-*.tsv; do
	[ -f "$table" ] || continue
	count=$((count + 1))
	name=$(basename "$table")
	words=$(sed -n '1s/^# refused: //p' "$table")
	if [ -z "$words" ]; then
		echo "cases-check: $name does not begin with '# refused: words'"
		failed=1
		continue
	fi
	refuses "$name by cases.awk" "$words" awk -f "$here/cases.awk" "$table"
	refuses "$name by cases.cmake" "$words" \
	    "$cmake" -DTABLE="$table" -DOUT="$work/out.txt" -P "$here/cases-print.cmake"
done
if [ $count -eq 0 ]; then
	echo "cases-check: no bad-*.tsv in $here/cases"
	failed=1
fi
[ $failed -eq 0 ] && echo "cases-check: good.tsv and $count tables out of shape: ok"
exit $failed
