#!/bin/sh
# Checks every problem's expected reports against the separate model: for
# each row of problems.txt, tests/model.py, given the row's options, must
# print its file in problems/ byte for byte, and problems/ holds no file
# that no row names.  With -u it writes them instead: each file that the
# model's output differs from, or that is missing, is written whole (to a
# temporary beside it, then renamed), and a file that no row names is
# removed; a file the model agrees with is left alone.  The reports are
# reviewed against sums worked out by hand, in git diff; the model itself
# is checked by hand-worked figures in its own tests.
#
# usage: sh model-check.sh [-u] python3 work
set -u
. "$(dirname "$0")/helpers.sh"
update=0
if [ "${1:-}" = -u ]; then
	update=1
	shift
fi
python=$1 work=$2
reports=$helpers/problems
mkdir -p "$work" || exit 1
status=0 rows=0 changed=0
: >"$work/names.txt" || exit 1
while read -r name options; do
	case $name in '' | '#'*) continue ;; esac
	rows=$((rows + 1))
	printf '%s.txt\n' "$name" >>"$work/names.txt" || exit 1
	# shellcheck disable=SC2086 # the options are words of their own
	"$python" "$helpers/model.py" $options >"$work/$name.txt" || {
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
		echo "model-check: $name: the model's reports differ from problems/$name.txt"
		status=1
	fi
done <"$helpers/problems.txt"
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
	echo "model-check: $rows problems, $changed files changed"
else
	echo "model-check: $rows problems agree"
fi
