#!/bin/sh
# docs/chart.sh on a build of one of the problems below: its data file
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

# Per problem: chart.sh's options (row: those of its row in
# problems.txt); the marks and the tracks of the routes
# as the policies' rules give them, worked by hand; the texts the chart
# must hold (each a whole text, or with "~" in front a part of one); and refusals: options that misname the build, and a word of
# the message each must give.
case $problem in
builtin-edge-down-uncounted)
	# 55,58,39,18,90,160,150,38,184 from 100 on 200 tracks, sweeping down,
	# turning and jumping at the edges, the jump not counted.  SCAN serves
	# 90..18 below the start, goes on to the edge 0 (step 7), turns and
	# serves 150, 160, 184.  C-SCAN goes from the edge 0 to the other
	# edge 199 (steps 7 to 8) and serves 184, 160, 150 going down.
	options=row
	marks="tracks 200|way down|turn 7|jump 7 uncounted|look SCAN C-SCAN"
	scan="100 90 58 55 39 38 18 0 150 160 184"
	cscan="100 90 58 55 39 38 18 0 199 184 160 150"
	texts="Head movement from track 100, tracks 0 to 199, sweeping down first|折返 turn|返回 return|不计入 not counted|199"
	refusals="-s 100 -t 200 -w up:-w up|-s 100 -t 300 -w down:-t 300"
	;;
textbook-5000)
	# 86,1470,913,1774,948,1509,1022,1750,130 from 143 on 5000 tracks,
	# sweeping up, turning at the edge, jumping to the farthest request,
	# counted.  Both go on to the edge 4999 (step 8); SCAN turns there
	# and serves 130, 86; C-SCAN jumps to 86 and serves 130.
	options=row
	marks="tracks 5000|way up|turn 8|jump 8 counted|look SCAN C-SCAN"
	scan="143 913 948 1022 1470 1509 1750 1774 4999 130 86"
	cscan="143 913 948 1022 1470 1509 1750 1774 4999 86 130"
	texts="Head movement from track 143, tracks 0 to 4999|折返 turn|返回 return|4999|4000"
	refusals="-s 143:-t 200|-s 143 -t 5000 -w down:-w down|-s 100 -t 5000:-s 100"
	;;
disk-100)
	# 82,17,43,61,5,96,28 from 50 on 100 tracks, sweeping down, turning
	# at the last request, jumping to the edge, counted.  SCAN serves 43,
	# 28, 17, 5 and turns at 5 (step 4); C-SCAN jumps from 5 to the edge
	# 99 (steps 4 to 5) and serves 96, 82, 61.
	options=row
	marks="tracks 100|way down|turn 4|jump 4 counted|look LOOK C-SCAN"
	scan="50 43 28 17 5 61 82 96"
	cscan="50 43 28 17 5 99 96 82 61"
	texts="Head movement from track 50, tracks 0 to 99, sweeping down first, SCAN as LOOK|折返 turn|返回 return|99|80"
	refusals="-s 50 -t 200 -w down:-t 200|-s 50 -t 100:-w up"
	;;
steps-turn-request-jump-edge)
	# disk-100 built with DISK_STEPS=on, which says its problem before
	# its first menu: chart.sh reads the start, the disk and the way from
	# it, and refuses an option that says otherwise.
	options=""
	agree="-s 50 -t 100 -w down"
	marks="tracks 100|way down|turn 4|jump 4 counted"
	scan="50 43 28 17 5 61 82 96"
	cscan="50 43 28 17 5 99 96 82 61"
	texts="~Head movement from track 50, tracks 0 to 99, sweeping down first|折返 turn|返回 return|99|80"
	refusals="-t 200:run with -t 100|-w up:run with -w down|-s 60:run with -s 50|-s 150:run with -s 50"
	;;
*)
	echo "chart-marks: no problem named $problem"
	exit 2
	;;
esac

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
	if ! sh "$top/docs/chart.sh" -d $agree -o "$work/agree" "$@" 2>"$work/agree.err"; then
		echo "chart-marks $problem: chart.sh $agree refused the build:"
		sed 's/^/| /' "$work/agree.err"
		failed=1
	fi
fi
# shellcheck disable=SC2086
if ! sh "$top/docs/chart.sh" -d $options -o "$work/data" "$@" 2>"$work/data.err"; then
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
if ! sh "$top/docs/chart.sh" -d $options -o "$work/recorded" -a "$work/recorded.txt" 2>"$work/recorded.err" ||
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
	if sh "$top/docs/chart.sh" $options -o "$work/drawn" "$@" 2>"$work/drawn.err"; then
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
	sh "$top/docs/chart.sh" -d $wrong -o "$work/wrong" "$@" >/dev/null 2>"$work/wrong.err"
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
