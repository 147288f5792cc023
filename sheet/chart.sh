#!/bin/sh
# Draws the head movement of the four policies from the program's own
# reports, read by sheet/report.awk: either from a session it runs (the
# selections 1, 2, 3, 4, 0) or from a recorded one (-a), such as the
# answer a sheet keeps, or from the records that sheet/report.awk wrote
# from one (-r).  Checks each route against the disk and the way
# the sweeps go first, and writes in DIR
#
#   head-movement.dat   step and track of each policy, the disk, where
#                       SCAN turns and C-SCAN jumps back, and the totals
#   head-movement.svg   the chart, drawn by gnuplot from that data
#                       (head-movement.png with -f png or -f print)
#   chart.txt           one line: "drawn<TAB>head-movement.svg" (or .png),
#                       or "undrawn<TAB><why>" when a route is too long to
#                       draw readably (more than 40 moves), which is no
#                       failure: the data file is written all the same,
#                       and a chart drawn before is left as it was
#
# usage: sheet/chart.sh [-d] [-f svg|png|print] [-s start] [-t tracks] [-w up|down]
#                      [-o dir] [-F facts] [-a answer | -r records | command...]
#   -d        write the data file only (no chart, no chart.txt)
#   -f format the chart's format, svg (default) or png, or print: a PNG
#             wider than tall, its text larger, to print across a page
#   -F facts  the source-facts.txt of the build (cmake/Source.cmake); by
#             default the one in the folder of the program run (the
#             command's last word), of the answer or of the records, or
#             in a folder above it, as a build folder holds its
#             programs, or else build/default's
#   -s start  the track the head starts on, default 100
#   -t tracks the disk's tracks, 0 to tracks-1, default 200
#   -w way    the way SCAN and C-SCAN sweep first, up or down, default up
#   -o dir    default docs
#   -a answer a file holding what the program wrote (- for standard
#             input), with or without its menus: the chart is drawn from
#             it and the program is not run
#   -r records a file of the records that sheet/report.awk wrote from
#             what the program wrote: the chart is drawn from them, and
#             neither the program nor the reader is run
#   command   runs the program (a UTF-8 build), with any emulator in
#             front; default build/default/disk-scheduling.  It must end
#             with status 0 and write nothing on standard error, within
#             CHART_TIMEOUT seconds (a whole number from 1 to 99999
#             without a leading 0, default 60, where timeout(1) is
#             found), or it is stopped
#             and refused.
# GNUPLOT names the gnuplot to draw with (by default the one on PATH).
# Exit status 0 when the data (and the chart, or the line that says why
# there is none) is written; 1 when the program, its reports, gnuplot or
# a write fails; 2 for a usage error: a wrong option or CHART_TIMEOUT, a
# -F, -a or -r that names no file to read, a -s, -t or -w that the
# program's statement of its problem contradicts, or a start beyond the
# disk.  Each file is written whole, beside its place, and renamed there;
# on a failure none is changed.
# The answer's first line must be one the program begins with (its
# menu, the statement of its problem, or a report), and no line may be
# longer than 65536 bytes, which no line of the program is.
#
# The work is done in a hidden folder .chart.<process>.<random> in DIR,
# removed at the end and on HUP, INT and TERM (the program it runs is
# stopped then too); one left by a run that was killed outright is
# removed by the next run in DIR, once no process of that number runs.
#
# A build that prints its problem before the first menu (DISK_STEPS=on)
# gives the start, the tracks and the way itself: -s, -t and -w are not
# needed, and one that is given must say what the build says.  For any
# other build they must be those the program was built with; a wrong
# value is refused where the routes show it: a total that is not the sum
# of the moves (-s), a track beyond the disk or a visit to a track that
# is neither a request nor an edge of the disk (-t), SCAN reversing twice
# or C-SCAN moving back more than once (-w).  The most tracks a disk has
# is the program's own limit, and the labels of the problem's lines are
# the program's own words, both read from the build's facts; a build that
# claims more tracks is refused.
#
# SCAN's turn is where its head first moves against the sweep; C-SCAN's
# jump is its one move against the sweep.  When C-SCAN's total is the sum
# of its moves less the jump, the return is not counted, and the chart
# says so.

set -eu
unset CDPATH
top=$(cd "$(dirname "$0")/.." && pwd)
reader=$top/sheet/report.awk
data_only=false format=svg start=100 tracks=200 way=up dir=$top/docs answer= facts=
given_start=0 given_tracks=0 given_way=0
most=40 longest=65536
usage="usage: sh sheet/chart.sh [-d] [-f svg|png|print] [-s start] [-t tracks] [-w up|down] [-o dir] [-F facts] [-a answer | -r records | command...]"
records=
while getopts df:s:t:w:o:F:a:r: option; do
	case $option in
	d) data_only=true ;;
	f) format=$OPTARG ;;
	s) start=$OPTARG given_start=1 ;;
	t) tracks=$OPTARG given_tracks=1 ;;
	w) way=$OPTARG given_way=1 ;;
	o) dir=$OPTARG ;;
	a) answer=$OPTARG ;;
	F) facts=$OPTARG ;;
	r) records=$OPTARG ;;
	*) echo "$usage" >&2; exit 2 ;;
	esac
done
shift $((OPTIND - 1))
# A folder whose name begins with "-" is no option to mkdir and mktemp.
case $dir in -*) dir=./$dir ;; esac
if [ -n "$answer" ] && [ $# -gt 0 ]; then
	echo "chart: -a $answer draws from a recorded answer, and runs no command: $*" >&2
	exit 2
fi
if [ -n "$records" ] && { [ -n "$answer" ] || [ $# -gt 0 ]; }; then
	echo "chart: -r $records draws from the records of an answer: give no -a and no command" >&2
	exit 2
fi
[ -n "$answer" ] || [ -n "$records" ] || [ $# -gt 0 ] || set -- "$top/build/default/disk-scheduling"
# The build's facts: beside the program, the answer or the records, or
# above it, or else those of build/default.
if [ -z "$facts" ]; then
	if [ -n "$answer" ] && [ "$answer" != - ]; then
		at=$(dirname -- "$answer")
	elif [ -n "$records" ] && [ "$records" != - ]; then
		at=$(dirname -- "$records")
	elif [ -n "$answer$records" ]; then
		at=.
	else
		for word in "$@"; do at=$word; done
		at=$(dirname -- "$at")
	fi
	at=$(cd -- "$at" 2>/dev/null && pwd) || at=
	while [ -n "$at" ]; do
		if [ -f "$at/source-facts.txt" ]; then
			facts=$at/source-facts.txt
			break
		fi
		[ "$at" != / ] || break
		at=$(dirname -- "$at")
	done
	[ -n "$facts" ] || [ ! -f "$top/build/default/source-facts.txt" ] ||
		facts=$top/build/default/source-facts.txt
	if [ -z "$facts" ]; then
		echo "chart: no source-facts.txt of a build beside the program or the answer, nor in a folder above it, nor in $top/build/default: configure the build (cmake --preset default), or name its file with -F" >&2
		exit 2
	fi
fi
if [ ! -f "$facts" ] || [ ! -r "$facts" ]; then
	echo "chart: -F $facts: no such file to read" >&2
	exit 2
fi
most_tracks=$(sed -n 's/^limit	MAX_ALL	\([0-9][0-9]*\)$/\1/p' "$facts")
if [ -z "$most_tracks" ]; then
	echo "chart: $facts holds no record 'limit<TAB>MAX_ALL<TAB><tracks>': not a build's source-facts.txt" >&2
	exit 2
fi
whole() {
	case $1 in '' | *[!0-9]*) return 1 ;; esac
	[ ${#1} -le ${#most_tracks} ]
}
if ! whole "$tracks" || [ "$tracks" -lt 1 ] || [ "$tracks" -gt "$most_tracks" ]; then
	echo "chart: -t $tracks: a disk has 1 to $most_tracks tracks" >&2
	exit 2
fi
# Without -t the disk may be the build's own, read from its reports.
if ! whole "$start" || { [ $given_tracks = 1 ] && [ "$start" -ge "$tracks" ]; }; then
	echo "chart: -s $start: the start is a track of the disk, 0 to $((tracks - 1))" >&2
	exit 2
fi
case $way in
up | down) ;;
*) echo "chart: -w $way: the sweeps go up or down" >&2; exit 2 ;;
esac
case $format in
svg | png | print) ;;
*) echo "chart: -f $format: the chart is drawn as svg, png or print" >&2; exit 2 ;;
esac
limit=${CHART_TIMEOUT:-60}
case $limit in
'' | *[!0-9]* | 0* | ??????*) echo "chart: CHART_TIMEOUT=$limit: a whole number of seconds from 1 to 99999, without a leading 0" >&2; exit 2 ;;
esac

fail() {
	echo "chart: $1" >&2
	if [ $# -gt 1 ] && [ -s "$2" ]; then
		sed 's/^/| /' "$2" >&2 || true
	fi
	exit 1
}
# Everything is written first in a folder of its own beside the results,
# named by its full path (so that gnuplot takes no name for a command),
# and renamed into place once it is all whole.
mkdir -p "$dir" || fail "cannot make the folder $dir"
for old in "$dir"/.chart.*; do
	pid=${old##*/.chart.}
	pid=${pid%%.*}
	case $pid in '' | *[!0-9]*) continue ;; esac
	[ -d "$old" ] && ! ps -p "$pid" >/dev/null 2>&1 && rm -rf "$old"
done
work=$(mktemp -d "$dir/.chart.$$.XXXXXX") || fail "cannot write in the folder $dir"
running=
trap 'rm -rf "$work"' EXIT
trap '[ -z "$running" ] || kill "$running" 2>/dev/null; exit 1' HUP INT TERM
work=$(cd "$work" && pwd)

if [ -n "$records" ]; then
	if [ ! -f "$records" ] || [ ! -r "$records" ]; then
		echo "chart: -r $records: no such file to read" >&2
		exit 2
	fi
elif [ -n "$answer" ]; then
	output=$answer
	if [ "$answer" = - ]; then
		output=$work/answer.txt
		cat >"$output" || fail "cannot read the answer from standard input"
	elif [ ! -f "$answer" ] || [ ! -r "$answer" ]; then
		echo "chart: -a $answer: no such file to read" >&2
		exit 2
	fi
else
	output=$work/output.txt
	printf '1\n2\n3\n4\n0\n' >"$work/selections.txt" || fail "cannot write in $work"
	# Run in the background and waited for, so that a signal to this
	# script is taken at once and stops the program too.
	status=0
	if command -v timeout >/dev/null 2>&1; then
		timeout "$limit" "$@" <"$work/selections.txt" >"$output" 2>"$work/errors.txt" &
	else
		"$@" <"$work/selections.txt" >"$output" 2>"$work/errors.txt" &
	fi
	running=$!
	wait "$running" || status=$?
	running=
	if [ $status -eq 124 ] && command -v timeout >/dev/null 2>&1; then
		fail "the program did not end within $limit seconds (CHART_TIMEOUT), and was stopped: $*"
	fi
	if [ $status -ne 0 ]; then
		fail "the program ended with status $status, not 0: $*" "$work/errors.txt"
	fi
	if [ -s "$work/errors.txt" ]; then
		fail "the program wrote on standard error: $*" "$work/errors.txt"
	fi
fi
# refuse why: refuses what was read, naming it.
refuse() {
	[ "$answer" != - ] || fail "the answer on standard input: $1"
	[ -z "$answer" ] || fail "$answer: $1"
	fail "the program's output: $1"
}
if [ -n "$records" ]; then
	cp "$records" "$work/records.txt" || fail "-r $records: cannot be read"
else
	# Each line cut to one byte past the longest before awk reads it,
	# which takes time out of all measure on a line of many megabytes.
	LC_ALL=C cut -b "1-$((longest + 2))" <"$output" >"$work/cut.txt" ||
		fail "cannot read the answer into $work"
	why=$(CHART_LONGEST=$longest LC_ALL=C awk '
		{ sub(/\r$/, "") }
		length($0) > ENVIRON["CHART_LONGEST"] + 0 {
			printf "line %d is longer than %d bytes, which no line of the program is\n", NR, ENVIRON["CHART_LONGEST"]
			exit
		}' "$work/cut.txt") || fail "cannot read the answer in $work"
	[ -z "$why" ] || refuse "$why"
	if ! LC_ALL=C awk -f "$reader" <"$output" >"$work/records.txt" 2>"$work/reader.txt"; then
		why=$(sed -n '1s/^error	//p' "$work/reader.txt")
		[ -n "$why" ] || why="cannot be read"
		refuse "$why"
	fi
	# The first line, once the reader has taken it as the program's: a
	# menu or a report, or the first line of a statement, which names no
	# more.
	first=$(LC_ALL=C awk '{ sub(/\r$/, ""); print; exit }' "$work/cut.txt")
	case $first in
	——* | 最终寻道序列为：* | 请输入您的操作：* | 本程序按以下条件构建：) ;;
	*) refuse "line 1 is none that the program begins with (its menu, the statement of its problem, or a report)" ;;
	esac
fi

# The data, from the records, checked against the disk and the way.
status=0
CHART_START=$start CHART_TRACKS=$tracks CHART_WAY=$way CHART_MOST=$most \
CHART_MOST_TRACKS=$most_tracks CHART_GIVEN_START=$given_start \
CHART_GIVEN_TRACKS=$given_tracks CHART_GIVEN_WAY=$given_way \
CHART_UNDRAWN=$work/undrawn.txt CHART_FACTS=$facts \
LC_ALL=C awk -F '\t' '
function abs(x) { return x < 0 ? -x : x }
function refuse(text) {
	print "chart: " text >"/dev/stderr"
	failed = 1
	exit 1
}
# An option that the reports show wrong is a wrong option.
function wrong(text) {
	print "chart: " text >"/dev/stderr"
	failed = 2
	exit 2
}
BEGIN {
	start = ENVIRON["CHART_START"] + 0
	tracks = ENVIRON["CHART_TRACKS"] + 0
	way = ENVIRON["CHART_WAY"]
	most = ENVIRON["CHART_MOST"] + 0
	most_tracks = ENVIRON["CHART_MOST_TRACKS"] + 0
	given_start = ENVIRON["CHART_GIVEN_START"] == 1
	given_tracks = ENVIRON["CHART_GIVEN_TRACKS"] == 1
	given_way = ENVIRON["CHART_GIVEN_WAY"] == 1
	undrawn = ENVIRON["CHART_UNDRAWN"]
	# The option of each line of the problem, by its label, and the way
	# of each word the program writes for DISK_DIRECTION.
	facts = ENVIRON["CHART_FACTS"]
	while ((getline line <facts) > 0) {
		split(line, fact, "\t")
		if (fact[1] == "label")
			option[fact[3]] = fact[2]
		else if (fact[1] == "word" && fact[2] == "DISK_DIRECTION")
			way_of[fact[4]] = fact[3]
	}
	close(facts)
}
# The problem a DISK_STEPS=on build prints before its first menu: the
# disk, the start and the way, in place of the defaults, and an option
# given must say the same.
$1 == "banner" && option[$2] == "DISK_TRACKS" {
	if (!match($3, /^[0-9]+ 个磁道/))
		refuse("the program names no disk: " $3)
	built = substr($3, 1, RLENGTH - length(" 个磁道"))
	if (length(built) > length(most_tracks "") || built + 0 < 1 || built + 0 > most_tracks)
		refuse(sprintf("the program claims a disk of %s tracks, where a disk has 1 to %d", built, most_tracks))
	built += 0
	if (given_tracks && built != tracks)
		wrong(sprintf("the program was built for a disk of %d tracks: run with -t %d", built, built))
	tracks = built
	next
}
$1 == "banner" && option[$2] == "DISK_START" {
	if ($3 !~ /^[0-9]+$/ || length($3) > length(most_tracks ""))
		refuse("the program names no start track: " $3)
	if (given_start && $3 + 0 != start)
		wrong(sprintf("the program was built to start on track %d: run with -s %d", $3, $3))
	start = $3 + 0
	next
}
$1 == "banner" && option[$2] == "DISK_DIRECTION" {
	built = $3 in way_of ? way_of[$3] : ""
	if (built == "")
		refuse("the program names no way: " $3)
	if (given_way && built != way)
		wrong(sprintf("the program was built to sweep %s first: run with -w %s", built, built))
	way = built
	next
}
$1 == "heading" {
	heading[$2] = $3
	next
}
$1 == "report" {
	p++
	if (p > 4)
		refuse("more than four reports")
	if (p == 1 && start >= tracks)
		wrong(sprintf("-s %d: the start is a track of the disk, 0 to %d", start, tracks - 1))
	name[p] = $2
	total[p] = $4
	average[p] = $5
	n = split($3, order, ",")
	if (n > most && !too_long)
		too_long = sprintf("%s moves the head %d times; a chart shows at most %d moves readably", name[p], n, most)
	count[p] = n
	track[p, 0] = start
	for (i = 1; i <= n; i++) {
		if (order[i] + 0 >= tracks)
			refuse(sprintf("%s visits track %d, beyond the disk of %d tracks (is -t %d right?)", name[p], order[i], tracks, tracks))
		track[p, i] = order[i] + 0
	}
}
END {
	if (failed)
		exit failed
	if (p != 4 || name[1] != "FIFO" || name[2] != "SSTF" || name[3] != "SCAN" || name[4] != "C_SCAN")
		refuse("expected the reports of FIFO, SSTF, SCAN and C_SCAN, found " p + 0 " reports")
	ahead = way == "up" ? 1 : -1
	# The requests, as FIFO serves them: every other track that SCAN or
	# C-SCAN visits is an edge of the disk.
	for (i = 1; i <= count[1]; i++)
		requests[track[1, i]]++
	turn = jump = -1
	uncounted = 0
	for (j = 1; j <= 4; j++) {
		for (t in left)
			delete left[t]
		for (t in requests)
			left[t] = requests[t]
		sum = 0
		back = -1
		backs = 0
		for (i = 1; i <= count[j]; i++) {
			t = track[j, i]
			move = t - track[j, i - 1]
			sum += abs(move)
			if (j >= 3 && left[t] > 0)
				left[t]--
			else if (j >= 3 && t != 0 && t != tracks - 1)
				refuse(sprintf("%s visits track %d, which is no request, where only the edges of the disk, 0 and %d, are visited so (is -t %d right?)", name[j], t, tracks - 1, tracks))
			else if (j >= 3)
				edged[j] = 1
			if (move * ahead < 0) {
				if (back < 0)
					back = i - 1
				backs++
			} else if (j == 3 && move * ahead > 0 && back >= 0)
				refuse(sprintf("SCAN reverses twice, after step %d and after step %d: is -w %s the way it sweeps first?", back, i - 1, way))
		}
		if (j == 3)
			turn = back
		if (j == 4) {
			if (backs > 1)
				refuse(sprintf("C-SCAN moves against its sweep %d times, where it jumps back at most once: is -w %s the way it sweeps first?", backs, way))
			jump = back
			if (jump >= 0 && sum != total[j] && sum - abs(track[j, jump + 1] - track[j, jump]) == total[j]) {
				sum = total[j]
				uncounted = 1
			}
		}
		if (sum != total[j])
			refuse(sprintf("%s: the moves from track %d add up to %d%s, the report says %d (is the start track -s %d?)", \
			    name[j], start, sum, j == 4 && jump >= 0 ? sprintf(", %d without the jump", sum - abs(track[j, jump + 1] - track[j, jump])) : "", \
			    total[j], start))
		if (count[j] > steps)
			steps = count[j]
	}
	if (too_long != "")
		print too_long >undrawn
	# SCAN is LOOK, and C-SCAN C-LOOK, when the program says so in the
	# heading of its step table, or else when the head turns (and jumps)
	# without visiting an edge that is no request.
	if ("SCAN" in heading)
		look = index(heading["SCAN"], "LOOK，") == 1 ? "LOOK" : "SCAN"
	else
		look = edged[3] ? "SCAN" : turn >= 0 ? "LOOK" : "-"
	if ("C_SCAN" in heading)
		clook = index(heading["C_SCAN"], "C-LOOK，") == 1 ? "C-LOOK" : "C-SCAN"
	else
		clook = edged[4] ? "C-SCAN" : jump >= 0 ? "C-LOOK" : "-"
	print "# Head movement of the four policies, read off the program'\''s reports:"
	print "# the track under the head after each move, row 0 being the start"
	print "# track, \"-\" once a route has ended.  The disk'\''s tracks, the way the"
	print "# sweeps go first, the row at which SCAN turns and the row from which"
	print "# C-SCAN jumps back (-1: none), whether that jump counts, and whether"
	print "# SCAN and C-SCAN turn at the last request (LOOK, C-LOOK; -: not known):"
	printf "# tracks %d\n# way %s\n# turn %d\n# jump %d %s\n# look %s %s\n", tracks, way, turn, jump, uncounted ? "uncounted" : "counted", look, clook
	printf "# step"
	for (j = 1; j <= p; j++)
		printf " %s", name[j]
	printf "\n"
	for (i = 0; i <= steps; i++) {
		printf "%d", i
		for (j = 1; j <= p; j++)
			printf(i <= count[j] ? " %d" : " -", track[j, i])
		printf "\n"
	}
	printf "# total"
	for (j = 1; j <= p; j++)
		printf " %d", total[j]
	printf "\n# average"
	for (j = 1; j <= p; j++)
		printf " %s", average[j]
	printf "\n"
}' <"$work/records.txt" >"$work/head-movement.dat" 2>"$work/data.err" || status=$?
if [ "${status:-0}" -ne 0 ] || [ -s "$work/data.err" ]; then
	cat "$work/data.err" >&2
	[ -s "$work/data.err" ] || echo "chart: the data file cannot be written in $dir" >&2
	[ "${status:-0}" -ne 2 ] || exit 2
	exit 1
fi

# chart.txt, whole, beside its place.
put_result() {
	printf '%s\t%s\n' "$1" "$2" >"$work/chart.txt" || fail "cannot write $dir/chart.txt"
}
if $data_only; then
	mv -f "$work/head-movement.dat" "$dir/head-movement.dat" || fail "cannot write $dir/head-movement.dat"
	exit 0
fi
if [ -s "$work/undrawn.txt" ]; then
	why=$(sed -n 1p "$work/undrawn.txt")
	put_result undrawn "$why"
	mv -f "$work/head-movement.dat" "$dir/head-movement.dat" || fail "cannot write $dir/head-movement.dat"
	mv -f "$work/chart.txt" "$dir/chart.txt" || fail "cannot write $dir/chart.txt"
	exit 0
fi

# The names and totals go into the panels' titles from the data file.
data=$work/head-movement.dat
field() {
	CHART_KEY=$1 LC_ALL=C awk '$2 == ENVIRON["CHART_KEY"] { $1 = $2 = ""; sub(/^ +/, ""); print }' <"$data"
}
steps=$(LC_ALL=C awk '!/^#/ { n = $1 } END { print n }' <"$data")
start=$(LC_ALL=C awk '!/^#/ { print $2; exit }' <"$data")
totals=$(field total)
averages=$(field average)
# Where each track label goes clear of the lines: above a peak, below a
# valley, up on the left where the path climbs through, up on the right
# where it falls through.  Then where the marks go: SCAN's turn beside
# the turn, C-SCAN's return beside its dashed line, and the words for the
# grey beyond the edges in a corner of each panel: each at the first of
# its places, tried in turn, where its box, in the panel's pixels as
# head-movement.gp draws them, meets no line, no track label and no edge
# of the panel.  In the data's units.
CHART_LABELS=$work/labels.txt LC_ALL=C awk '
BEGIN { labels = ENVIRON["CHART_LABELS"] }
/^# tracks / { tracks = $3 }
/^# way / { down = $3 == "down" }
/^# turn / { turn = $3 }
/^# jump / { jump = $3; uncounted = $4 == "uncounted" }
/^#/ { next }
{ for (c = 2; c <= NF; c++) if ($c != "-") { t[c, $1] = $c; n[c] = $1 }; cols = NF; steps = $1 }
function px(x) { return (x + 0.6) / (steps + 1.2) * width }
function py(y) { return (y + 0.15 * tracks) / (tracks - 1 + 0.33 * tracks) * height }
function dx(x) { return x / width * (steps + 1.2) - 0.6 }
function dy(y) { return y / height * (tracks - 1 + 0.33 * tracks) - 0.15 * tracks }
function box(x0, y0, x1, y1) { boxes++; bx0[boxes] = x0; by0[boxes] = y0; bx1[boxes] = x1; by1[boxes] = y1 }
function meets(a, b, c, d) { return a < d && c < b }
# Whether the segment from (x0, y0) to (x1, y1) crosses the box, by
# clipping it to the box.
function crosses(x0, y0, x1, y1, l, b, r, u,   lo, hi, k, dd, q, e, f) {
	lo = 0; hi = 1
	for (k = 1; k <= 4; k++) {
		if (k == 1) { dd = -(x1 - x0); q = x0 - l }
		if (k == 2) { dd = x1 - x0; q = r - x0 }
		if (k == 3) { dd = -(y1 - y0); q = y0 - b }
		if (k == 4) { dd = y1 - y0; q = u - y0 }
		if (dd == 0) {
			if (q < 0)
				return 0
		} else {
			f = q / dd
			if (dd < 0 && f > lo) lo = f
			if (dd > 0 && f < hi) hi = f
		}
	}
	return lo <= hi
}
# Whether the box l b r u, with room around it, is clear in column c.
function clear(c, l, b, r, u,   i, k) {
	l -= 3; b -= 3; r += 3; u += 3
	if (l < 0 || b < 0 || r > width || u > height)
		return 0
	for (i = 1; i <= n[c]; i++)
		if (crosses(px(i - 1), py(t[c, i - 1]), px(i), py(t[c, i]), l, b, r, u))
			return 0
	for (k = 1; k <= boxes; k++)
		if (meets(l, r, bx0[k], bx1[k]) && meets(b, u, by0[k], by1[k]))
			return 0
	return 1
}
# Marks the track labels and the grey words of column c as boxes.
function panel(c,   i, x, y, w) {
	boxes = 0
	width = c % 2 == 0 ? 366 : 387
	height = 278
	for (i = 0; i <= n[c]; i++) {
		x = px(i); y = py(t[c, i]); w = 7 * length(t[c, i])
		if (where[c, i] == 1) box(x - w / 2, y + 3, x + w / 2, y + 17)
		if (where[c, i] == 2) box(x - w / 2, y - 18, x + w / 2, y - 4)
		if (where[c, i] == 3) box(x - 7 - w, y, x - 7, y + 14)
		if (where[c, i] == 4) box(x + 7, y, x + 7 + w, y + 14)
	}
	# The grey words: 126 by 16 pixels in a corner of either grey band.
	for (k = 1; k <= 4; k++) {
		gx = k % 2 ? 0.98 : 0.02
		gy = k <= 2 ? 0.955 : 0.045
		l = gx * width - (k % 2 ? 126 : 0)
		y = gy * height
		if (clear(c, l, y - 8, l + 126, y + 8) || k == 4)
			break
	}
	box(l, y - 8, l + 126, y + 8)
	grey_x[c] = gx; grey_y[c] = gy
}
END {
	for (c = 2; c <= cols; c++)
		for (i = 0; i <= n[c]; i++) {
			y = t[c, i]
			from = i > 0 ? t[c, i - 1] - y : 0
			to = i < n[c] ? t[c, i + 1] - y : 0
			if (from <= 0 && to <= 0)
				where[c, i] = 1
			else if (from >= 0 && to >= 0)
				where[c, i] = 2
			else
				where[c, i] = from < 0 ? 3 : 4
			print c, i, y, where[c, i] >labels
		}
	for (c = 2; c <= cols; c++)
		panel(c)
	# SCAN turns at a peak when it sweeps up first, at a valley when down:
	# the mark first beside it away from the lines, 70 by 18 pixels.
	turn_x = turn_y = 0; turn_right = 1
	if (turn >= 0) {
		panel(4)
		x = px(turn); y = py(t[4, turn]); out = down ? -1 : 1
		for (k = 1; k <= 8; k++) {
			right = k % 2
			h = y + out * (k <= 2 ? 8 : k <= 4 ? -8 : k <= 6 ? 22 : -22)
			l = right ? x + 12 : x - 82
			if (clear(4, l, h - 9, l + 70, h + 9))
				break
		}
		if (k > 8) { right = 1; h = y + out * 8; l = x + 12 }
		turn_x = dx(right ? l : l + 70); turn_y = dy(h); turn_right = right
	}
	# C-SCAN'\''s return beside its dashed line, one line of 85 pixels, or two
	# of 145 when it is not counted.
	jump_x = jump_y = jump_y2 = 0; jump_right = 1
	if (jump >= 0) {
		panel(5)
		x0 = px(jump); y0 = py(t[5, jump]); x1 = px(jump + 1); y1 = py(t[5, jump + 1])
		w = uncounted ? 145 : 85; tall = uncounted ? 36 : 18
		split("0.5 0.4 0.6 0.3 0.7 0.2 0.8", fraction, " ")
		found = 0
		for (f = 1; f <= 7 && !found; f++)
			for (right = 1; right >= 0 && !found; right--) {
				x = x0 + fraction[f] * (x1 - x0); y = y0 + fraction[f] * (y1 - y0)
				l = right ? x + 8 : x - 8 - w
				found = clear(5, l, y - tall / 2, l + w, y + tall / 2)
			}
		if (!found) { right = 1; x = (x0 + x1) / 2; y = (y0 + y1) / 2; l = x + 8 } else right++
		jump_x = dx(right ? l : l + w); jump_right = right
		jump_y = dy(uncounted ? y + 9 : y); jump_y2 = dy(y - 9)
	}
	# One line of numbers, then the corners of the grey words, as words.
	printf "%d %d %d %d %d %.3f %.3f %d %.3f %.3f %.3f %d\n", tracks, down, turn, jump, uncounted, turn_x, turn_y, turn_right, jump_x, jump_y, jump_y2, jump_right
	printf "%s %s %s %s\n%s %s %s %s\n", grey_x[2], grey_x[3], grey_x[4], grey_x[5], grey_y[2], grey_y[3], grey_y[4], grey_y[5]
}' <"$data" >"$work/marks.txt" || fail "cannot place the chart's labels"
marks=$(sed -n 1p "$work/marks.txt")
grey_x=$(sed -n 2p "$work/marks.txt")
grey_y=$(sed -n 3p "$work/marks.txt")
# Every path and word reaches gnuplot as an argument, never as its code.
status=0
"${GNUPLOT:-gnuplot}" -c "$top/sheet/head-movement.gp" "$data" "$work/labels.txt" \
    "$format" "$steps $start $marks" "$grey_x" "$grey_y" "$totals" "$averages" "$(field look)" \
    >"$work/chart.out" 2>"$work/gnuplot.err" || status=$?
if [ $status -ne 0 ]; then
	fail "gnuplot (${GNUPLOT:-gnuplot}) ended with status $status and drew no chart:" "$work/gnuplot.err"
fi
[ -s "$work/chart.out" ] || fail "gnuplot (${GNUPLOT:-gnuplot}) drew an empty chart:" "$work/gnuplot.err"
# A chart cut short (a full disk, a gnuplot that did not finish) is none.
if [ "$format" != svg ]; then
	{ tail -c 8 "$work/chart.out" >"$work/end.bin" && od -An -tx1 "$work/end.bin" >"$work/end.txt"; } ||
		fail "cannot read the end of the chart in $work"
	end=$(tr -d ' \n' <"$work/end.txt")
	[ "$end" = 49454e44ae426082 ] || fail "gnuplot (${GNUPLOT:-gnuplot}) drew a PNG that does not end as one:" "$work/gnuplot.err"
elif ! grep -qx '</svg>' "$work/chart.out"; then
	fail "gnuplot (${GNUPLOT:-gnuplot}) drew an SVG that does not end as one:" "$work/gnuplot.err"
fi
chart=head-movement.png
if [ "$format" = svg ]; then
	chart=head-movement.svg
fi
if [ "$format" != svg ]; then
	mv -f "$work/chart.out" "$work/$chart" || fail "cannot write $dir/$chart"
else
	sed 's/font-family="sans"/font-family="Microsoft YaHei, PingFang SC, Noto Sans CJK SC, Source Han Sans SC, sans-serif"/g' \
	    "$work/chart.out" >"$work/$chart" || fail "cannot write $dir/$chart"
fi
put_result drawn "$chart"
mv -f "$work/head-movement.dat" "$dir/head-movement.dat" || fail "cannot write $dir/head-movement.dat"
mv -f "$work/$chart" "$dir/$chart" || fail "cannot write $dir/$chart"
mv -f "$work/chart.txt" "$dir/chart.txt" || fail "cannot write $dir/chart.txt"
