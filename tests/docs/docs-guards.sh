#!/bin/sh
# The page check must catch a wrong figure on any page (a textbook's
# figure called rounded where it is cut off among them), a page that does
# not pair with its twin section by section (a figure, a command or the
# console figure on one page alone, a figure in another section, a
# heading missing), a console figure that is not the program's, output
# quoted that no problem's reports hold (a figure or a statement of a
# problem that stops short of its last line among them), a table
# row with a cell too many, a preset that does not exist, a broken link,
# and a chart that does not show the program's figures; and it must not
# mind which gnuplot release drew the chart.  Each case runs
# tests/docs/docs-check.sh on a changed copy of one page or of the chart, and
# the check must fail for the case's own reason.
#
# usage: docs-guards.sh figure-program start work-dir command...
#   figure-program  docs-check.sh's -f: the program of the READMEs' figure

set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
figure=$1 start=$2 work=$3
shift 3
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0

# change name page sed-script: writes a copy of the page (a path from the
# top) with the change made, and fails the guard when the change found
# nothing to change.
change() {
	sed -e "$3" "$top/$2" >"$work/$1"
	if cmp -s "$top/$2" "$work/$1"; then
		echo "guard $1: the change '$3' found nothing in $2"
		failed=1
	fi
}

# expect pass|fail name page command...: runs the check with the copy
# name in place of the page, or of the chart where page is
# docs/head-movement.svg; a check that fails must say reason.
expect() {
	want=$1 name=$2 page=$3
	shift 3
	if [ "$page" = docs/head-movement.svg ]; then
		option=-s value=$work/$name
	else
		option=-p value=$page=$work/$name
	fi
	sh "$top/tests/docs/docs-check.sh" "$option" "$value" -f "$figure" "$start" \
	    "$work/check-$name" "$@" >"$work/$name.log" 2>&1
	status=$?
	if { [ "$want" = pass ] && [ $status -ne 0 ]; } ||
	    { [ "$want" = fail ] && [ $status -eq 0 ]; }; then
		echo "guard $name: the check should $want, but it exited with $status:"
		sed 's/^/| /' "$work/$name.log"
		failed=1
	elif [ "$want" = fail ] && ! grep -qF -e "$reason" "$work/$name.log"; then
		echo "guard $name: the check failed, but not saying '$reason':"
		sed 's/^/| /' "$work/$name.log"
		failed=1
	fi
}

# Each case of guards.txt: its name, the page it changes, what the check
# must say of it (- where it must pass) and the change.
awk -f "$top/tests/harness/cases.awk" -v columns='name page reason change' \
    "$top/tests/docs/guards.txt" >"$work/cases" || exit 1
us=$(printf '\037')
while IFS=$us read -r name page reason script; do
	change "$name" "$page" "$script"
	case $name in
	other-gnuplot.svg) expect pass "$name" "$page" "$@" ;;
	*) expect fail "$name" "$page" "$@" ;;
	esac
done <"$work/cases"

[ $failed -eq 0 ] && echo "docs-guards: ok"
exit $failed
