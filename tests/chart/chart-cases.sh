#!/bin/sh
# sheet/chart.sh on a table of cases: its limits, folders with odd names,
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
# - refused: status 1, a message holding the words, every old file as it
#   was, and nothing else in the folder;
# - usage: the same, with status 2, for a wrong option, setting or file
#   of facts;
# and in every case no file PWNED anywhere, the data file holding the
# line given (if any).
#
# usage: chart-cases.sh work-dir facts
#
# facts is the build's source-facts.txt, given to each case with -F.

set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
chart=$top/sheet/chart.sh
work=$1 facts=$2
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
for name in builtin builtin-edge steps; do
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
# Routes that turn back twice, from 100 sweeping up (or down) first.
# SCAN goes up, down and up again: after step 1 and step 2; from its
# first move on (after step 0 and step 2); as C-SCAN goes to the edges
# (after step 2 and step 3); down, up and down, sweeping down first.
reports 100 150,50,120 150,50,120 150,50,120 150,50,120 >"$answers/scan-twice.txt"
reports 100 50,20,80 50,20,80 50,20,80 20,50,80 >"$answers/scan-twice-at-once.txt"
reports 100 150,50 150,50 150,199,0,50 150,199,0,50 >"$answers/scan-as-c-scan.txt"
reports 100 50,150,20 50,150,20 50,150,20 50,20,150 >"$answers/scan-twice-down.txt"
# C-SCAN moving against its sweep twice, SCAN turning once (after step 1).
reports 100 150,50,120,20 150,50,120,20 150,120,50,20 150,50,120,20 >"$answers/c-scan-twice.txt"
# Both to the edges: SCAN turns on 199 (after step 3), C-SCAN jumps from
# 199 to 0 and turns again on 0 to serve 20 and 50: one move against
# its sweep.
reports 100 150,50,180,20 150,180,50,20 150,180,199,50,20 150,180,199,0,20,50 >"$answers/both-edges.txt"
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
# The answer is read into records, its headings changed and written back.
LC_ALL=C awk -f "$top/sheet/report.awk" "$top/tests/problems/steps-look.txt" \
    >"$work/steps-look.records" || exit 1
headings() {
	LC_ALL=C awk -F '\t' -v OFS='\t' -v scan="$1" -v cscan="$2" '
	$1 == "heading" {
		sub(/^(C-)?(LOOK，)?/, "", $3)
		if ($2 == "SCAN") $3 = scan $3
		if ($2 == "C_SCAN") $3 = cscan $3
	}
	{ print }' "$work/steps-look.records" >"$work/headings.records" &&
	    LC_ALL=C awk -f "$top/tests/harness/report-layout.awk" "$work/headings.records"
}
headings "" "" >"$answers/headings-scan.txt" || exit 1
headings "LOOK，" "C-LOOK，" >"$answers/headings-look.txt" || exit 1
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

# Each case of cases.txt.
count=0
awk -f "$top/tests/harness/cases.awk" \
    -v columns='name charted options setting expected' \
    "$top/tests/chart/cases.txt" >"$work/cases.txt" || exit 1
us=$(printf '\037')
while IFS=$us read -r name source options setting expected; do
	count=$((count + 1))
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
	given=$facts
	[ "$setting" != facts=missing ] || given=$work/no-such-facts.txt
	[ "$setting" != facts=other ] || given=$answers/builtin.txt
	set -f
	# shellcheck disable=SC2086
	set -- sh "$chart" $options -F "$given" -o "$where"
	set +f
	input=/dev/null
	case $source in
	answer:*) set -- "$@" -a "$answers/${source#answer:}.txt" ;;
	stdin:*) set -- "$@" -a -; input=$answers/${source#stdin:}.txt ;;
	here:*) cp "$answers/builtin.txt" "$base/cwd/${source#here:}" && set -- "$@" -a "${source#here:}" ;;
	records:none) set -- "$@" -r "$base/none.records" ;;
	records:*)
		LC_ALL=C awk -f "$top/sheet/report.awk" "$answers/${source#records:}.txt" \
		    >"$base/answer.records" 2>/dev/null
		set -- "$@" -r "$base/answer.records"
		;;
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
		mkdir -p "$base/decoy/sheet"
		shift 2
		(cd "$top" && CDPATH=$base/decoy GNUPLOT=$gnuplot CHART_TIMEOUT=$limit \
		    sh sheet/chart.sh "$@") <"$input" >"$base/stdout" 2>"$base/stderr"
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
	refused | usage)
		# A usage error (a wrong option, setting or file of facts) ends
		# with status 2, any other refusal with status 1.
		want=1
		[ "$kind" = refused ] || want=2
		if [ $status -eq 0 ]; then
			problem "accepted, where it must be refused"
		elif [ $status -ne $want ]; then
			problem "refused with status $status, where it must end with status $want"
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
done <"$work/cases.txt"

if [ $count -eq 0 ]; then
	echo "chart-cases: no cases"
	failed=1
fi
[ $failed -eq 0 ] && echo "chart-cases: $count cases: ok"
exit $failed
