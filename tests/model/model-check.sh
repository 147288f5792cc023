#!/bin/sh
# Checks every problem's expected reports against the separate model: for
# each row of problems.txt, tests/model.py, given the row's options, must
# print its file in problems/ byte for byte.  The reports are worked out by
# hand or with the model; this keeps the two ways in agreement.
#
# usage: sh model-check.sh python3 work
set -u
. "$(dirname "$0")/../harness/helpers.sh"
python=$1 work=$2
mkdir -p "$work" || exit 1
status=0 rows=0
while read -r name options; do
	case $name in '' | '#'*) continue ;; esac
	rows=$((rows + 1))
	# shellcheck disable=SC2086 # the options are words of their own
	"$python" "$helpers/../model.py" $options >"$work/$name.txt" || {
		echo "model-check: $name: the model failed" >&2
		status=1
		continue
	}
	if ! compare "$helpers/../problems/$name.txt" "$work/$name.txt"; then
		echo "model-check: $name: the model's reports differ from problems/$name.txt"
		status=1
	fi
done <"$helpers/../problems.txt"
if [ "$rows" -eq 0 ]; then
	echo "model-check: no problem in problems.txt" >&2
	exit 1
fi
[ "$status" -eq 0 ] && echo "model-check: $rows problems agree"
exit "$status"
