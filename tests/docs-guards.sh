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
# tests/docs-check.sh on a changed copy of one page or of the chart, and
# the check must fail for the case's own reason.
#
# usage: docs-guards.sh figure-program start work-dir command...
#   figure-program  docs-check.sh's -f: the program of the READMEs' figure

set -u
top=$(cd "$(dirname "$0")/.." && pwd)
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
	sh "$top/tests/docs-check.sh" "$option" "$value" -f "$figure" "$start" \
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

# Each case: its name, the page it changes, what the check must say of it
# (- where it must pass) and the change, separated by tabs.
while IFS='	' read -r name page reason script; do
	[ -n "$name" ] || continue
	change "$name" "$page" "$script"
	case $name in
	other-gnuplot.svg) expect pass "$name" "$page" "$@" ;;
	*) expect fail "$name" "$page" "$@" ;;
	esac
done <<'EOF'
zh-average.md	README.zh-CN.md	README.zh-CN.md lacks	0,/| 平均寻道长度 | 28.22 |/s//| 平均寻道长度 | 28.23 |/
zh-step.md	README.zh-CN.md	README.zh-CN.md lacks	0,/| 184 | 146 |/s//| 184 | 147 |/
zh-book.md	README.zh-CN.md	rounded, the quotient is 27.6	s/27\.555…，截去为 27\.5/27.555…，四舍五入为 27.5/
en-average.md	README.md	the quotient rounds to 27.78	0,/^    250 \/ 9 = 27.78$/s//    250 \/ 9 = 27.77/
en-sum.md	README.md	the terms add up to 254	0,/= 254$/s//= 255/
en-option.md	docs/options.md	the terms add up to 9813	0,/+ 4913 + 44 = 9813/s//+ 4913 + 44 = 9814/
zh-option.md	docs/options.zh-CN.md	the terms add up to 198	0,/4 + 8 + 16 + 34 + 68 + 68 = 198/s//4 + 8 + 16 + 34 + 68 + 68 = 197/
en-unpaired.md	docs/options.md	only in docs/options.md	0,/^    358 \/ 9 = 39.78$/s//&\n    100 + 58 = 158/
zh-other-section.md	README.zh-CN.md	only in README.zh-CN.md	0,/^    498 \/ 9 = 55.33$/s//&\n    640 \/ 8 = 80.00/
zh-figure.md	README.zh-CN.md	figure 1	/^<!-- figure -->$/,/^<!-- \/figure -->$/s/^    ..*$/& x/
en-figure.md	README.md	the figure on README.md is not the program's	/^<!-- figure -->$/,/^<!-- \/figure -->$/s/+\.\.\.\./+----/
zh-heading.md	docs/sheet.zh-CN.md	heading 2	/^## 打印$/d
zh-command.md	docs/sheet.zh-CN.md	--target answers -j 4	s/--target answers -j 4/--target answers/
en-quote.md	docs/options.md	no problem's reports	0,/^    C_SCAN 寻道总长度为358,/s//    C_SCAN 寻道总长度为359,/
en-banner-short.md	docs/options.md	no problem's reports	/^    C-SCAN 的返回：不计入寻道总长度$/d
zh-figure-short.md	README.zh-CN.md	no problem's reports	/^<!-- figure -->$/,/^<!-- \/figure -->$/{/ 150 o--+$/d;}
en-table.md	docs/options.md	more or fewer cells than its head	s/^| `DISK_START` | `100` |/| `DISK_START` | `100` | 53 |/
en-preset.md	README.md	name presets that CMakePresets.json lacks	0,/cmake --workflow --preset default$/s//cmake --workflow --preset defaults/
en-link.md	README.md	docs/option.md, which does not exist	0,/(docs\/options.md)/s//(docs\/option.md)/
en-anchor.md	README.md	#checking-your-problem, a heading	s/#checking-your-own-problem/#checking-your-problem/
other-gnuplot.svg	docs/head-movement.svg	-	s/GNUPLOT [0-9.]* patchlevel [0-9]*/GNUPLOT 6.0 patchlevel 2/; s/translate(\([0-9]\)/translate(1\1/g
label.svg	docs/head-movement.svg	label.svg lacks these texts	0,/<text>184<\/text>/s//<text>185<\/text>/
EOF

[ $failed -eq 0 ] && echo "docs-guards: ok"
exit $failed
