#!/bin/sh
# Checks every problem's expected reports against the separate model: for
# each row of problems.txt, tests/model.py, given the row's options, must
# print its file in problems/ byte for byte, and problems/ holds no file
# that no row names.  With -u it writes them instead: each file that the
# model's output differs from, or that is missing, is written whole (to a
# temporary beside it, then renamed), and a file that no row names is
# removed; a file the model agrees with is left alone.  The reports are
# reviewed against sums worked out by hand, in git diff.
#
# Either way the model must first give the figures worked out by hand in
# the table figures (by default model-figures.txt): for each of its lines,
# the route, the total and the average of a policy on a row, as
# sheet/report.awk reads them from the model's reports.  Where it does
# not, nothing is checked or written further.
#
# usage: sh model-check.sh [-u] [-f figures] [-r reports] python3 work
#   -r  the folder of the reports, by default problems/
set -u
. "$(dirname "$0")/../harness/helpers.sh"
update=0 figures=$(dirname "$0")/model-figures.txt reports=$helpers/../problems
while getopts uf:r: option; do
	case $option in
	u) update=1 ;;
	f) figures=$OPTARG ;;
	r) reports=$OPTARG ;;
	*) exit 2 ;;
	esac
done
shift $((OPTIND - 1))
python=$1 work=$2
report_awk=$helpers/../../sheet/report.awk
mkdir -p "$work" || exit 1
status=0 rows=0 changed=0

# The figures' lines, and the model's records of the same rows and
# policies in the same order.
awk -f "$helpers/cases.awk" -v columns='row policy route total average' \
    "$figures" >"$work/figures-cases.txt" || exit 1
tr '\037' '\t' <"$work/figures-cases.txt" >"$work/figures-wanted.txt" || exit 1
LC_ALL=C awk -F '\t' '!seen[$1]++ { print $1 }' "$work/figures-wanted.txt" \
    >"$work/figures-rows.txt" || exit 1
: >"$work/figures-records.txt" || exit 1
while read -r row; do
	options=$(row=$row LC_ALL=C awk '
		$1 == ENVIRON["row"] { $1 = ""; print; found = 1; exit }
		END { exit !found }' "$helpers/../problems.txt") || {
		echo "model-check: $figures names $row, which is no row of problems.txt" >&2
		exit 1
	}
	# shellcheck disable=SC2086 # the options are words of their own
	"$python" "$helpers/../model.py" $options >"$work/figures-model.txt" &&
	    LC_ALL=C awk -f "$report_awk" "$work/figures-model.txt" \
	    >"$work/figures-model-records.txt" || {
		echo "model-check: $row: the model failed" >&2
		exit 1
	}
	row=$row LC_ALL=C awk -F '\t' '$1 == "report" {
		print ENVIRON["row"] "\t" $2 "\t" $3 "\t" $4 "\t" $5
	}' "$work/figures-model-records.txt" >>"$work/figures-records.txt" || exit 1
done <"$work/figures-rows.txt"
LC_ALL=C awk -F '\t' '
	NR == FNR { got[$1 FS $2] = $0; next }
	{ print (($1 FS $2) in got ? got[$1 FS $2] : $1 "\t" $2 "\t(no report)") }' \
    "$work/figures-records.txt" "$work/figures-wanted.txt" >"$work/figures-got.txt" || exit 1
if ! compare "$work/figures-wanted.txt" "$work/figures-got.txt"; then
	echo "model-check: the model does not give the figures worked out by hand in $figures"
	exit 1
fi
: >"$work/names.txt" || exit 1
while read -r name options; do
	case $name in '' | '#'*) continue ;; esac
	rows=$((rows + 1))
	printf '%s.txt\n' "$name" >>"$work/names.txt" || exit 1
	# shellcheck disable=SC2086 # the options are words of their own
	"$python" "$helpers/../model.py" $options >"$work/$name.txt" || {
		echo "model-check: $name: the model failed" >&2
		status=1
		continue
	}
	file=$reports/$name.txt
	if [ "$update" -eq 1 ]; then
		cmp -s "$work/$name.txt" "$file" && continue
		if cp "$work/$name.txt" "$reports/.$name.txt.new" &&
		    mv -f "$reports/.$name.txt.new" "$file"; then
			echo "model-check: wrote problems/$name.txt"
			changed=$((changed + 1))
		else
			rm -f "$reports/.$name.txt.new"
			echo "model-check: $name: cannot write $file" >&2
			status=1
		fi
	elif ! compare "$file" "$work/$name.txt"; then
		echo "model-check: $name: the model's reports differ from $file"
		status=1
	fi
done <"$helpers/../problems.txt"
if [ "$rows" -eq 0 ]; then
	echo "model-check: no problem in problems.txt" >&2
	exit 1
fi
for file in "$reports"/*.txt; do
	[ -e "$file" ] || continue
	base=${file##*/}
	grep -qxF -e "$base" "$work/names.txt" && continue
	if [ "$update" -eq 1 ]; then
		if rm -f "$file"; then
			echo "model-check: removed problems/$base, which no row names"
			changed=$((changed + 1))
		else
			status=1
		fi
	else
		echo "model-check: problems/$base: no row of problems.txt names it"
		status=1
	fi
done
[ "$status" -eq 0 ] || exit "$status"
if [ "$update" -eq 1 ]; then
	echo "model-check: $rows problems; files written or removed: $changed"
else
	echo "model-check: $rows problems agree"
fi
