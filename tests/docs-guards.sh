#!/bin/sh
# The page check must catch a wrong figure on either page (a textbook's
# figure called rounded where it is cut off among them) and a chart that
# does not show the program's figures, and must not mind which gnuplot
# release drew the chart.  Each case runs docs/check.sh on a changed copy.
#
# usage: docs-guards.sh start work-dir command...

set -u
top=$(cd "$(dirname "$0")/.." && pwd)
start=$1 work=$2
shift 2
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0

# change name file sed-script: writes a copy of file with the change made,
# and fails the guard when the change found nothing to change.
change() {
	sed -e "$3" "$2" >"$work/$1"
	if cmp -s "$2" "$work/$1"; then
		echo "guard $1: the change '$3' found nothing in $2"
		failed=1
	fi
}

# expect pass|fail name option command...: runs the check with the copy
# name in place of the file that option names.
expect() {
	want=$1 name=$2 option=$3
	shift 3
	sh "$top/docs/check.sh" "$option" "$work/$name" "$start" \
	    "$work/check-$name" "$@" >"$work/$name.log" 2>&1
	status=$?
	if { [ "$want" = pass ] && [ $status -ne 0 ]; } ||
	    { [ "$want" = fail ] && [ $status -eq 0 ]; }; then
		echo "guard $name: the check should $want, but it exited with $status:"
		sed 's/^/| /' "$work/$name.log"
		failed=1
	fi
}

change zh-average.md "$top/README.zh-CN.md" '0,/| 平均寻道长度 | 28.22 |/s//| 平均寻道长度 | 28.23 |/'
change zh-step.md "$top/README.zh-CN.md" '0,/| 184 | 146 |/s//| 184 | 147 |/'
change zh-book.md "$top/README.zh-CN.md" 's/27\.555…，截去为 27\.5/27.555…，四舍五入为 27.5/'
change en-average.md "$top/README.md" '0,/^    250 \/ 9 = 27.78$/s//    250 \/ 9 = 27.77/'
change en-sum.md "$top/README.md" '0,/= 280/s//= 281/'
# A worked example of an option, wrong on one page; and a right sum that
# only one page holds.
change en-option.md "$top/README.md" '0,/+ 4913 + 44 = 9813/s//+ 4913 + 44 = 9814/'
change zh-option.md "$top/README.zh-CN.md" '0,/4 + 8 + 16 + 34 + 68 + 68 = 198/s//4 + 8 + 16 + 34 + 68 + 68 = 197/'
change en-unpaired.md "$top/README.md" '0,/^    358 \/ 9 = 39.78$/s//&\n    100 + 58 = 158/'
change other-gnuplot.svg "$top/docs/head-movement.svg" \
    's/GNUPLOT [0-9.]* patchlevel [0-9]*/GNUPLOT 6.0 patchlevel 2/; s/translate(\([0-9]\)/translate(1\1/g'
change label.svg "$top/docs/head-movement.svg" '0,/<text>184<\/text>/s//<text>185<\/text>/'

for case in zh-average zh-step zh-book zh-option; do
	expect fail $case.md -z "$@"
done
for case in en-average en-sum en-option en-unpaired; do
	expect fail $case.md -e "$@"
done
expect pass other-gnuplot.svg -s "$@"
expect fail label.svg -s "$@"

[ $failed -eq 0 ] && echo "docs-guards: ok"
exit $failed
