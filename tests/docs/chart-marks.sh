#!/bin/sh
# sheet/chart.sh on a build of a problem of chart-marks.txt: its data file
# puts SCAN's turn and C-SCAN's jump back where the head really turns and
# jumps, with the edges it visits as steps of the routes, and says whether
# the jump counts; the chart, where gnuplot is installed, names the disk's
# tracks and the marks; the same data comes from the program's output
# recorded once (-a) as from a run; and chart.sh refuses the build, with
# a message, when told the wrong disk or the wrong way.
#
# usage: chart-marks.sh problem work-dir command...
#   problem  builtin-edge-down-uncounted, textbook-5000, disk-100 or
#            steps-turn-request-jump-edge (disk-100 with DISK_STEPS=on), the
#            row of tests/problems.txt the program was built with

set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
problem=$1 work=$2
shift 2
rm -rf "$work" && mkdir -p "$work" || exit 1
failed=0

# The problem's row of chart-marks.txt: chart.sh's options, options that
# agree with the build, the marks, the routes, the texts and the refusals.
us=$(printf '\037')
awk -f "$top/tests/harness/cases.awk" \
    -v columns='problem options agree marks scan cscan texts refusals' \
    "$top/tests/docs/chart-marks.txt" >"$work/cases" || exit 1
found=
while IFS=$us read -r name options agree marks scan cscan texts refusals; do
	[ "$name" = "$problem" ] || continue
	found=1
	break
done <"$work/cases"
if [ -z "$found" ]; then
	echo "chart-marks: no problem named $problem"
	exit 2
fi

# chart.sh's options for a row of problems.txt: the start, the disk and
# the way the row gives (left out, chart.sh's defaults are those of the
# built-in problem, as the row's are).
if [ "$options" = row ]; then
	if ! options=$(CHART_ROW=$problem awk '
	    $1 == ENVIRON["CHART_ROW"] {
		for (i = 2; i <= NF; i++) {
			at = index($i, "=")
			key = substr($i, 1, at - 1)
			value = substr($i, at + 1)
			if (key == "DISK_START") printf " -s %s", value
			if (key == "DISK_TRACKS") printf " -t %s", value
			if (key == "DISK_DIRECTION") printf " -w %s", value
		}
		found = 1
	    }
	    END { exit !found }' <"$top/tests/problems.txt"); then
		echo "chart-marks: no row $problem in tests/problems.txt"
		exit 2
	fi
fi

# The column of a policy in the data file, its cells from row 0 on, up to
# its last track.
route() {
	awk -v name="$1" '
	/^# step / { for (c = 3; c <= NF; c++) if ($c == name) column = c - 1; next }
	/^#/ { next }
	column && $column != "-" { printf "%s%s", sep, $column; sep = " " }
	END { print "" }' "$work/data/head-movement.dat"
}

# Options that say what the build says are accepted.
if [ -n "${agree:-}" ]; then
	# shellcheck disable=SC2086
	if ! sh "$top/sheet/chart.sh" -d $agree -o "$work/agree" "$@" 2>"$work/agree.err"; then
		echo "chart-marks $problem: chart.sh $agree refused the build:"
		sed 's/^/| /' "$work/agree.err"
		failed=1
	fi
fi
# shellcheck disable=SC2086
if ! sh "$top/sheet/chart.sh" -d $options -o "$work/data" "$@" 2>"$work/data.err"; then
	echo "chart-marks $problem: chart.sh $options refused the build:"
	sed 's/^/| /' "$work/data.err"
	exit 1
fi
# The same data from the program's output recorded once (-a), as a sheet
# keeps it, with the menus left in.
if ! printf '1\n2\n3\n4\n0\n' | "$@" >"$work/recorded.txt"; then
	echo "chart-marks $problem: the program failed"
	failed=1
fi
# shellcheck disable=SC2086
if ! sh "$top/sheet/chart.sh" -d $options -o "$work/recorded" -a "$work/recorded.txt" 2>"$work/recorded.err" ||
    ! cmp -s "$work/data/head-movement.dat" "$work/recorded/head-movement.dat"; then
	echo "chart-marks $problem: chart.sh -a on the recorded output does not give the data of a run:"
	sed 's/^/| /' "$work/recorded.err"
	diff "$work/data/head-movement.dat" "$work/recorded/head-movement.dat" | sed 's/^/| /'
	failed=1
fi
old_ifs=$IFS IFS='|'
for mark in $marks; do
	if ! grep -qx "# $mark" "$work/data/head-movement.dat"; then
		echo "chart-marks $problem: the data file lacks the line '# $mark':"
		grep -E '^# (tracks|way|turn|jump) ' "$work/data/head-movement.dat" | sed 's/^/| /'
		failed=1
	fi
done
IFS=$old_ifs
for policy in SCAN:"$scan" C_SCAN:"$cscan"; do
	name=${policy%%:*} want=${policy#*:}
	have=$(route "$name")
	if [ "$have" != "$want" ]; then
		echo "chart-marks $problem: $name's route is '$have', where it is '$want'"
		failed=1
	fi
done

if command -v gnuplot >/dev/null 2>&1; then
	# shellcheck disable=SC2086
	if sh "$top/sheet/chart.sh" $options -o "$work/drawn" "$@" 2>"$work/drawn.err"; then
		LC_ALL=C sed -n 's/^.*<text[^>]*>\(.*\)<\/text>.*$/\1/p' \
		    "$work/drawn/head-movement.svg" >"$work/texts-raw.txt"
		LC_ALL=C sed 's/^ *//; s/ *$//' "$work/texts-raw.txt" >"$work/texts.txt"
		old_ifs=$IFS IFS='|'
		for text in $texts; do
			case $text in
			'~'*) whole='' text=${text#'~'} ;;
			*) whole=x ;;
			esac
			if ! LC_ALL=C grep -q${whole}F -e "$text" "$work/texts.txt"; then
				echo "chart-marks $problem: the chart lacks the text '$text'"
				failed=1
			fi
		done
		IFS=$old_ifs
		case $marks in
		*uncounted*) ;;
		*)
			if LC_ALL=C grep -qF -e "not counted" "$work/texts.txt"; then
				echo "chart-marks $problem: the chart says a counted return is not counted"
				failed=1
			fi
			;;
		esac
	else
		echo "chart-marks $problem: chart.sh could not draw the chart:"
		sed 's/^/| /' "$work/drawn.err"
		failed=1
	fi
else
	echo "chart-marks: no gnuplot, so the chart is not drawn"
fi

# Each refusal: a status other than 0, no data file left behind, and a
# message that names the option to change.
old_ifs=$IFS IFS='|'
set -f
for refusal in $refusals; do
	IFS=$old_ifs
	wrong=${refusal%%:*} word=${refusal#*:}
	rm -rf "$work/wrong"
	# shellcheck disable=SC2086
	sh "$top/sheet/chart.sh" -d $wrong -o "$work/wrong" "$@" >/dev/null 2>"$work/wrong.err"
	status=$?
	if [ $status -eq 0 ] || [ -e "$work/wrong/head-movement.dat" ] ||
	    ! grep -qF -e "$word" "$work/wrong.err"; then
		echo "chart-marks $problem: chart.sh $wrong should refuse the build naming '$word'; status $status, message:"
		sed 's/^/| /' "$work/wrong.err"
		failed=1
	fi
	IFS='|'
done
set +f
IFS=$old_ifs

[ $failed -eq 0 ] && echo "chart-marks $problem: ok"
exit $failed
