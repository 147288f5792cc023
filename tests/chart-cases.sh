#!/bin/sh
# docs/chart.sh on a table of cases: its limits, folders with odd names,
# a gnuplot that is missing or fails, a full disk, and programs that fail,
# speak on standard error, hang or claim a disk larger than the program's
# limit.  The answers are written here by hand (or by a stub program that
# prints them); none needs a build of the program.
#
# Before each case its folder holds an old chart, data file and chart.txt.
# After it:
# - drawn: status 0, chart.txt "drawn<TAB><file>", the file whole, the
#   data file new, and nothing else in the folder;
# - undrawn: status 0, chart.txt "undrawn<TAB>…" holding the words, the
#   data file new, the old chart left, and nothing else;
# - refused: a status other than 0, a message holding the words, every
#   old file as it was, and nothing else in the folder;
# and in every case no file PWNED anywhere, the data file holding the
# line given (if any).
#
# usage: chart-cases.sh work-dir

set -u
top=$(cd "$(dirname "$0")/.." && pwd)
chart=$top/docs/chart.sh
work=$1
rm -rf "$work" && mkdir -p "$work/answers" "$work/stubs" || exit 1
work=$(cd "$work" && pwd)
failed=0

# The four reports of a problem from its start and its four routes, with
# each total the sum of the moves, each average over FIFO's requests: FIFO and SSTF with a blank after each
# track, SCAN and C_SCAN without.
reports() {
	LC_ALL=C awk -v start="$1" -v routes="$2/$3/$4/$5" 'BEGIN {
		split("FIFO SSTF SCAN C_SCAN", name, " ")
		split(routes, route, "/")
		requests = split(route[1], t, ",")
		for (p = 1; p <= 4; p++) {
			n = split(route[p], t, ",")
			line = ""
			sum = 0
			for (i = 1; i <= n; i++) {
				sum += t[i] > (i > 1 ? t[i - 1] : start) ? t[i] - (i > 1 ? t[i - 1] : start) : (i > 1 ? t[i - 1] : start) - t[i]
				line = line (i > 1 ? "," : "") t[i] (p <= 2 ? " " : "")
			}
			printf "最终寻道序列为：%s\n%s 寻道总长度为%d,平均寻道距离为%.2f\n\n", line, name[p], sum, sum / requests
		}
	}'
}
# 1, 2, …, n.
upto() {
	LC_ALL=C awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "%s%d", (i > 1 ? "," : ""), i }'
}

answers=$work/answers
for name in builtin builtin-edge; do
	cp "$top/tests/problems/$name.txt" "$answers/$name.txt" || exit 1
done
r=$(upto 40)
reports 0 "$r" "$r" "$r" "$r" >"$answers/moves-40.txt"
r=$(upto 41)
reports 0 "$r" "$r" "$r" "$r" >"$answers/moves-41.txt"
reports 100 50,200 50,200 200,50 200,50 >"$answers/track-on-t.txt"
reports 0 9999,5 5,9999 5,9999 5,9999 >"$answers/track-9999.txt"
# SCAN turns at 150 (after step 1) and then serves 50 twice, a move of 0.
reports 100 150,50,50 150,50,50 150,50,50 150,50,50 >"$answers/zero-after-turn.txt"
{
	printf '本程序按以下条件构建：\n磁盘：20000 个磁道（0～19999 号）\n\n'
	cat "$answers/builtin.txt"
} >"$answers/claims-20000.txt"
# Sweeps to both ends of the disk from track 0, every request ahead:
# C-SCAN runs to 199 and returns to 0, 398 tracks, or 199 when the return
# is not counted.
q=15,40,60,61,63,125,141,160,199,0
reports 0 61,141,40,160,15,63,60,125 15,40,60,61,63,125,141,160 $q $q >"$answers/ends.txt"
sed 's/^C_SCAN 寻道总长度为398,平均寻道距离为49.75$/C_SCAN 寻道总长度为199,平均寻道距离为24.88/' \
    "$answers/ends.txt" >"$answers/ends-uncounted.txt"
# A build whose SCAN turns on a request on the disk's edge, with the
# headings of its step tables saying nothing of LOOK, and saying LOOK and
# C-LOOK: the headings decide.
headings() {
	LC_ALL=C awk -v scan="$1" -v cscan="$2" '
	/ 寻道总长度为/ { policy = $1 }
	/^（/ { sub(/^（(C-)?(LOOK，)?/, "（"); if (policy == "SCAN") sub(/^（/, "（" scan); if (policy == "C_SCAN") sub(/^（/, "（" cscan) }
	{ print }' "$top/tests/problems/steps-look.txt"
}
headings "" "" >"$answers/headings-scan.txt"
headings "LOOK，" "C-LOOK，" >"$answers/headings-look.txt"
# Lines against the longest the chart reads, 65536 bytes: a first line
# (a rule of the menu) of that length, then one byte longer; a later line
# one byte longer; a first line of a megabyte; a first line the program
# never writes, and a statement's first line that is not the program's.
# long n: a rule of the menu n bytes long.
long() {
	printf '——'
	head -c $(($1 - 6)) /dev/zero | tr '\000' -
}
{ long 65536 && printf '\r\n' && cat "$answers/builtin.txt"; } >"$answers/line-65536.txt"
{ long 65537 && printf '\n' && cat "$answers/builtin.txt"; } >"$answers/line-65537.txt"
{ printf '\n\n' && long 65537 && printf '\n' && cat "$answers/builtin.txt"; } >"$answers/line-3-65537.txt"
{ long 1048576 && printf '\n' && cat "$answers/builtin.txt"; } >"$answers/line-1mb.txt"
{ printf '说明：%s\n' "$(head -c 1000 /dev/zero | tr '\000' x)" && cat "$answers/builtin.txt"; } >"$answers/unknown-first.txt"
{ printf '磁盘：200 个磁道（0～199 号）\n\n' && cat "$answers/builtin.txt"; } >"$answers/statement-unheaded.txt"
# The GBK bytes of "最终寻道序列为：55".
printf '\327\356\326\325\321\260\265\300\320\362\301\320\316\252\243\27255 \n' >"$answers/gbk.txt"

# Stand-ins for the program and for gnuplot.
stub() {
	printf '#!/bin/sh\n%s\n' "$2" >"$work/stubs/$1" && chmod +x "$work/stubs/$1"
}
stub program "exec cat '$answers/builtin.txt'"
stub program-status-3 "cat '$answers/builtin.txt'; exit 3"
stub program-stderr "cat '$answers/builtin.txt'; echo 'a warning' >&2"
stub program-hangs "exec sleep 30"
stub program-waits "echo \$\$ >'$work/stubs/waiting.pid'; exec sleep 30"
stub gnuplot-fails "echo '<svg>'; echo 'gnuplot: cannot draw' >&2; exit 1"
stub gnuplot-silent "exit 0"
stub gnuplot-cut-short "printf '<svg>\\n<g>\\n'"

# name | what is charted | chart.sh's options | the setting | expected
# What is charted: answer:<file> (-a), stdin:<file> (-a -), here:<name>
# (-a name, the built-in problem's answer under that name in the folder
# chart.sh runs in), program:<stub> (run).  The setting: - or
# gnuplot=missing|fails|silent, full-disk, timeout, limit=<CHART_TIMEOUT>,
# dir=<name> (the folder's name), here=<name> (-o name, in the folder
# chart.sh runs in), cdpath (chart.sh run as docs/chart.sh from the top,
# with a CDPATH that leads elsewhere), signal=<name> (sent to chart.sh
# once the program runs: it must end within five seconds, and the program
# with it), leftover=dead|live (a work folder left by a run that was
# killed, of a process that is gone, or of one that runs: removed, kept),
# tmpdir=missing|file|unset (TMPDIR names no folder, or a file, or is
# not set: the chart needs none).
# Expected: drawn, undrawn:<words> or refused:<words>, then optionally
# "; dat:<line>", a line the data file must hold.
cases='
builtin | answer:builtin | | - | drawn; dat:# look LOOK C-LOOK
edges | answer:builtin-edge | | - | drawn; dat:# look SCAN C-SCAN
headings-scan | answer:headings-scan | | - | drawn; dat:# look SCAN C-SCAN
headings-look | answer:headings-look | | - | drawn; dat:# look LOOK C-LOOK
builtin-png | answer:builtin | -f png | - | drawn
run | program:program | | - | drawn
moves-40 | answer:moves-40 | -s 0 | - | drawn
moves-41 | answer:moves-41 | -s 0 | - | undrawn:at most 40 moves
tracks-at-limit | answer:track-9999 | -s 0 -t 10000 | - | drawn; dat:# tracks 10000
tracks-past-limit | answer:track-9999 | -s 0 -t 10001 | - | refused:1 to 10000 tracks
track-equal-to-t | answer:track-on-t | -t 200 | - | refused:visits track 200, beyond the disk
zero-after-turn | answer:zero-after-turn | | - | drawn; dat:# turn 1
ends | answer:ends | -s 0 | - | drawn; dat:# jump 9 counted
ends-uncounted | answer:ends-uncounted | -s 0 | - | drawn; dat:# jump 9 uncounted
claims-too-many | answer:claims-20000 | | - | refused:claims a disk of 20000 tracks
gbk | answer:gbk | | - | refused:GBK
program-fails | program:program-status-3 | | - | refused:status 3
program-stderr | program:program-stderr | | - | refused:standard error
program-hangs | program:program-hangs | | timeout | refused:did not end within 1 seconds
gnuplot-missing | answer:builtin | | gnuplot=missing | refused:gnuplot
gnuplot-fails | answer:builtin | | gnuplot=fails | refused:cannot draw
gnuplot-fails-png | answer:builtin | -f png | gnuplot=fails | refused:cannot draw
gnuplot-silent | answer:builtin | | gnuplot=silent | refused:empty chart
gnuplot-cut-short | answer:builtin | | gnuplot=cut-short | refused:does not end as one
gnuplot-cut-short-png | answer:builtin | -f png | gnuplot=cut-short | refused:does not end as one
full-disk | answer:builtin | | full-disk | refused:
full-disk-png | answer:builtin | -f png | full-disk | refused:
quote-and-backslash | answer:builtin | | dir=Teacher'"'"'s "files" a\b | drawn
command-in-name | answer:builtin | | dir=hw'"'"'.system('"'"'touch PWNED'"'"').'"'"' | drawn
command-in-name-2 | answer:builtin | | dir=x'"'"';system('"'"'touch PWNED'"'"');'"'"' | drawn
escape-in-name | answer:builtin | | dir=a\057b | drawn
folder-like-an-option | answer:builtin | | here=-o | drawn
answer-from-stdin | stdin:builtin | | - | drawn
answer-like-an-assignment | here:a=b.txt | | - | drawn
answer-like-an-option | here:-d | | - | drawn
limit-1 | program:program | | limit=1 | drawn
limit-99999 | program:program | | limit=99999 | drawn
limit-0 | program:program | | limit=0 | refused:CHART_TIMEOUT=0: a whole number of seconds from 1 to 99999
limit-00 | program:program | | limit=00 | refused:CHART_TIMEOUT=00: a whole number
limit-05 | program:program | | limit=05 | refused:CHART_TIMEOUT=05: a whole number
limit-100000 | program:program | | limit=100000 | refused:CHART_TIMEOUT=100000: a whole number
limit-word | program:program | | limit=1s | refused:CHART_TIMEOUT=1s: a whole number
cdpath | answer:builtin | | cdpath | drawn
line-65536 | answer:line-65536 | | - | drawn
line-65537 | answer:line-65537 | | - | refused:line 1 is longer than 65536 bytes
line-3-65537 | answer:line-3-65537 | | - | refused:line 3 is longer than 65536 bytes
line-1mb | answer:line-1mb | | - | refused:line 1 is longer than 65536 bytes
unknown-first-line | answer:unknown-first | | - | refused:line 1 is none that the program begins with
statement-unheaded | answer:statement-unheaded | | - | refused:line 1 is none that the program begins with
signal-term | program:program-waits | | signal=TERM | refused:
signal-hup | program:program-waits | | signal=HUP | refused:
signal-int | program:program-waits | | signal=INT | refused:
leftover-dead | answer:builtin | | leftover=dead | drawn
tmpdir-missing | program:program | | tmpdir=missing | drawn
tmpdir-file | program:program | -f png | tmpdir=file | drawn
tmpdir-unset | answer:builtin | | tmpdir=unset | drawn
leftover-live | answer:builtin | | leftover=live | drawn
'

old_ifs=$IFS
trim() {
	printf '%s' "$1" | sed 's/^ *//; s/ *$//'
}
count=0
printf '%s\n' "$cases" >"$work/cases.txt"
while IFS='|' read -r name source options setting expected; do
	IFS=$old_ifs
	name=$(trim "$name")
	[ -n "$name" ] || continue
	count=$((count + 1))
	source=$(trim "$source") options=$(trim "$options")
	setting=$(trim "$setting") expected=$(trim "$expected")
	dat_line=
	case $expected in
	*'; dat:'*) dat_line=${expected#*; dat:} expected=${expected%%; dat:*} ;;
	esac
	format=svg
	case " $options " in *' -f png '*) format=png ;; esac
	base=$work/$name
	mkdir -p "$base/cwd"
	out=$base/out
	case $setting in
	dir=*) out=$base/${setting#dir=} ;;
	here=*) out=$base/cwd/${setting#here=} ;;
	esac
	# The old results, which a refusal must leave as they are.
	mkdir -p "$out"
	for file in head-movement.dat head-movement.$format chart.txt; do
		echo "old $file" >"$out/$file"
	done
	mkdir -p "$base/old"
	cp "$out"/* "$base/old/"

	case $setting in here=*) where=${setting#here=} ;; *) where=$out ;; esac
	set -f
	# shellcheck disable=SC2086
	set -- sh "$chart" $options -o "$where"
	set +f
	input=/dev/null
	case $source in
	answer:*) set -- "$@" -a "$answers/${source#answer:}.txt" ;;
	stdin:*) set -- "$@" -a -; input=$answers/${source#stdin:}.txt ;;
	here:*) cp "$answers/builtin.txt" "$base/cwd/${source#here:}" && set -- "$@" -a "${source#here:}" ;;
	program:*) set -- "$@" "$work/stubs/${source#program:}" ;;
	esac
	gnuplot=${GNUPLOT:-gnuplot}
	limit=60
	case $setting in
	gnuplot=missing) gnuplot=$work/stubs/no-such-gnuplot ;;
	gnuplot=*) gnuplot=$work/stubs/gnuplot-${setting#gnuplot=} ;;
	timeout) limit=1 ;;
	limit=*) limit=${setting#limit=} ;;
	esac
	if [ "$setting" = timeout ] && ! command -v timeout >/dev/null 2>&1; then
		echo "chart-cases $name: no timeout(1) here, so a program that hangs is not stopped: case skipped"
		continue
	fi
	# A background job ignores SIGINT: env gives it back, where it can.
	default=
	if [ "$setting" = signal=INT ]; then
		if ! env --default-signal=INT true 2>/dev/null; then
			echo "chart-cases $name: no env --default-signal here, to send SIGINT to a background job: case skipped"
			continue
		fi
		default=--default-signal=INT
	fi
	tmp=${TMPDIR-}
	case $setting in
	tmpdir=missing) TMPDIR=$base/no-such-folder && export TMPDIR ;;
	tmpdir=file) TMPDIR=$base/stdout && export TMPDIR ;;
	tmpdir=unset) unset TMPDIR ;;
	esac
	case $setting in
	leftover=dead) mkdir "$out/.chart.99999999.left" ;;
	leftover=live) mkdir "$out/.chart.$$.left" ;;
	esac
	if [ "$setting" = full-disk ]; then
		(cd "$base/cwd" && ulimit -f 8 && GNUPLOT=$gnuplot CHART_TIMEOUT=$limit "$@") \
		    <"$input" >"$base/stdout" 2>"$base/stderr"
		status=$?
	elif [ "$setting" = cdpath ]; then
		mkdir -p "$base/decoy/docs"
		shift 2
		(cd "$top" && CDPATH=$base/decoy GNUPLOT=$gnuplot CHART_TIMEOUT=$limit \
		    sh docs/chart.sh "$@") <"$input" >"$base/stdout" 2>"$base/stderr"
		status=$?
	elif [ "${setting%%=*}" = signal ]; then
		rm -f "$work/stubs/waiting.pid"
		(cd "$base/cwd" && GNUPLOT=$gnuplot CHART_TIMEOUT=$limit \
		    exec env $default "$@") <"$input" >"$base/stdout" 2>"$base/stderr" &
		job=$!
		wait_tries=100
		while [ ! -s "$work/stubs/waiting.pid" ] && [ $wait_tries -gt 0 ]; do
			sleep 0.1
			wait_tries=$((wait_tries - 1))
		done
		kill -s "${setting#signal=}" $job
		wait_tries=50
		while kill -0 $job 2>/dev/null && [ $wait_tries -gt 0 ]; do
			sleep 0.1
			wait_tries=$((wait_tries - 1))
		done
		if kill -0 $job 2>/dev/null; then
			echo "chart-cases $name: chart.sh still runs five seconds after SIG${setting#signal=}"
			failed=1
			kill -s KILL $job
		fi
		wait $job
		status=$?
		sleep 0.2
		if [ -s "$work/stubs/waiting.pid" ] && kill -0 "$(cat "$work/stubs/waiting.pid")" 2>/dev/null; then
			echo "chart-cases $name: the program still runs after chart.sh ended on SIG${setting#signal=}"
			failed=1
			kill "$(cat "$work/stubs/waiting.pid")"
		fi
	else
		(cd "$base/cwd" && GNUPLOT=$gnuplot CHART_TIMEOUT=$limit "$@") \
		    <"$input" >"$base/stdout" 2>"$base/stderr"
		status=$?
	fi
	case $setting in
	tmpdir=*) if [ -n "$tmp" ]; then TMPDIR=$tmp; else unset TMPDIR; fi ;;
	esac
	if [ "$setting" = leftover=live ]; then
		if [ -d "$out/.chart.$$.left" ]; then
			rmdir "$out/.chart.$$.left"
		else
			echo "chart-cases $name: the work folder of a process that runs was removed"
			failed=1
		fi
	fi

	problem() {
		echo "chart-cases $name: $1 (status $status):"
		sed 's/^/| /' "$base/stderr"
		failed=1
	}
	kind=${expected%%:*} words=${expected#*:}
	[ "$kind" != "$expected" ] || words=
	# What the folder holds, but for the old files' copies.
	(cd "$out" && ls -A) >"$base/listing"
	case $kind in
	drawn | undrawn)
		want="chart.txt head-movement.dat head-movement.$format"
		if [ $status -ne 0 ]; then
			problem "refused, where it must be $kind"
		elif [ "$(cut -f 1 "$out/chart.txt")" != "$kind" ]; then
			problem "chart.txt says '$(cat "$out/chart.txt")', where it must be $kind"
		elif [ "$(tr '\n' ' ' <"$base/listing")" != "$want " ]; then
			problem "the folder holds $(tr '\n' ' ' <"$base/listing"), where it must hold $want"
		elif cmp -s "$out/head-movement.dat" "$base/old/head-movement.dat"; then
			problem "the data file is the old one"
		elif [ "$kind" = drawn ] && [ "$(cut -f 2 "$out/chart.txt")" != "head-movement.$format" ]; then
			problem "chart.txt names '$(cut -f 2 "$out/chart.txt")', not head-movement.$format"
		elif [ "$kind" = drawn ] && [ $format = svg ] && [ "$(sed '/^$/d' "$out/head-movement.svg" | tail -n 1)" != "</svg>" ]; then
			problem "the SVG is not whole"
		elif [ "$kind" = drawn ] && [ $format = png ] &&
		    [ "$(head -c 8 "$out/head-movement.png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
			problem "the PNG is not one"
		elif [ "$kind" = undrawn ] && ! cmp -s "$out/head-movement.$format" "$base/old/head-movement.$format"; then
			problem "the old chart was changed, where none is drawn"
		elif [ "$kind" = undrawn ] && ! grep -qF -e "$words" "$out/chart.txt"; then
			problem "chart.txt does not say '$words': $(cat "$out/chart.txt")"
		elif [ -n "$dat_line" ] && ! grep -qxF -e "$dat_line" "$out/head-movement.dat"; then
			problem "the data file lacks the line '$dat_line'"
		fi
		;;
	refused)
		if [ $status -eq 0 ]; then
			problem "accepted, where it must be refused"
		elif [ -n "$words" ] && ! grep -qF -e "$words" "$base/stderr"; then
			problem "refused without the words '$words'"
		elif [ "$(tr '\n' ' ' <"$base/listing")" != "chart.txt head-movement.$format head-movement.dat " ] &&
		    [ "$(tr '\n' ' ' <"$base/listing")" != "chart.txt head-movement.dat head-movement.$format " ]; then
			problem "the folder holds $(tr '\n' ' ' <"$base/listing"), more or less than the old files"
		else
			for file in head-movement.dat head-movement.$format chart.txt; do
				cmp -s "$out/$file" "$base/old/$file" || problem "the old $file was changed"
			done
		fi
		;;
	*)
		echo "chart-cases $name: no such outcome as '$expected'"
		failed=1
		;;
	esac
	if [ -n "$(find "$work" -name PWNED)" ]; then
		echo "chart-cases $name: a command in a folder's name was run: $(find "$work" -name PWNED)"
		failed=1
	fi
	case $setting in
	dir=*\\*)
		if [ -e "$base/a/b" ]; then
			echo "chart-cases $name: the folder's backslash was read as an escape: $base/a/b"
			failed=1
		fi
		;;
	esac
	IFS='|'
done <"$work/cases.txt"
IFS=$old_ifs

if [ $count -eq 0 ]; then
	echo "chart-cases: no cases"
	failed=1
fi
[ $failed -eq 0 ] && echo "chart-cases: $count cases: ok"
exit $failed
