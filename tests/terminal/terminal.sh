#!/bin/sh
# Runs the program in a real terminal (tmux, in the C.UTF-8 locale) as a
# person would: waits for the prompt without typing, types the full-width
# digits １ and ０ (as a Chinese input method in full-width mode does) and
# sees each answered as a word that is not a number, types 2 and Enter,
# reads the SSTF report and the menu again off the screen, types 0 and
# Enter, and sees the program end with status 0.  The screen must show the
# Chinese text itself.  Under Wine the console is then on code page 437,
# which would turn a full-width digit into an ASCII one.
#
# With -l, the program reads a long session from a file instead (800
# selections, then 0) and writes all it answers, far more than its buffer
# holds, to the terminal: it must end with status 0 and the prompt on the
# screen's last line.
#
# With -s, the program is a build that shows its steps: it types 4 and
# Enter, and the screen must show C_SCAN's report, its table of steps and
# its head-movement figure line for line as the reports give them, every
# column where it belongs (a Chinese character taking two), and no line of
# the figure wider than 80 columns.
#
# usage: terminal.sh [-l | -s] work-dir sessions-dir reports command...
# reports is the file of the problem's reports.  The command, with any
# emulator in front, runs the program.  CMAKE names cmake.

set -u
. "$(dirname "$0")/../harness/helpers.sh"
. "$helpers/tmux.sh"
tmux_label=terminal
long=false steps=false
case $1 in
-l) long=true && shift ;;
-s) steps=true && shift ;;
esac
work=$1 cases=$2 reports=$3
shift 3
rm -rf "$work" && mkdir -p "$work" || exit 1
input=
if $long; then
	input=$work/long.txt
	session 800 "$input"
fi
screen=$work/screen.txt

fail() {
	echo "terminal: $*" >&2
	capture 2>/dev/null
	echo "--- screen:" >&2
	cat "$screen" >&2
	tmux_ kill-server 2>/dev/null
	exit 1
}

capture() {
	tmux_ capture-pane -p -t disk >"$screen"
}

# shows line count: whether the screen shows the line count times or more.
shows() {
	capture
	[ "$(grep -c -x -F -e "$1" "$screen")" -ge "$2" ]
}

# Waits up to thirty seconds for the screen to show the line count times.
wait_for() {
	wait_until 300 shows "$1" "$2"
}

# The menu and the prompt, its first line the menu's rule, its last the
# prompt; and the SSTF report's lines, the first (the service order) ending
# in a blank that the screen does not keep.
convert "$cases/menu.txt" "$work/menu.txt" UTF-8 LF || exit 1
echo >>"$work/menu.txt"
rule=$(sed -n 1p "$work/menu.txt")
prompt=$(tail -n 1 "$work/menu.txt")
printf '{SSTF}' >"$work/sstf-template.txt"
convert "$work/sstf-template.txt" "$work/sstf.txt" UTF-8 LF "$reports" ||
    exit 1
order=$(sed -n 1p "$work/sstf.txt")
totals=$(sed -n 2p "$work/sstf.txt")

# A shell in a tmux window starts the program, as a person would, and
# notes its exit status, on a line of its own on the screen too, after
# the prompt that the program leaves open.
line=$(quote "$@")
[ -n "$input" ] && line="$line<$(quote "$input")"
tmux_window disk "$work/window.sh" "$work/status" "$line" open ||
    fail "tmux cannot start"

# Waits up to thirty seconds for the program to end, and checks its status.
ended() {
	tmux_ended "$work/status" || fail "the program did not end $1"
	status=$(cat "$work/status")
	[ "$status" = 0 ] || fail "exit status $status"
}

if [ -n "$input" ]; then
	ended "at the end of its session"
	capture
	cut_screen "$screen" "$work/window.txt" terminal
	[ "$(grep -v '^$' "$work/window.txt" | tail -n 2)" = \
	    "$(printf '%s\n[exit 0]' "$prompt")" ] ||
		fail "the screen does not end in the prompt"
	tmux_ kill-server
	echo "terminal: ok"
	exit 0
fi

wait_for "$prompt" 1 || fail "no prompt on the screen"

if $steps; then
	# The report as the screen keeps it: without the blanks that end a
	# line, and without the empty line that follows it.
	printf '{C_SCAN}' >"$work/cscan-template.txt"
	convert "$work/cscan-template.txt" "$work/cscan.txt" UTF-8 LF "$reports" ||
	    exit 1
	sed -e 's/ *$//' -e '/^$/d' "$work/cscan.txt" >"$work/expected.txt"
	tmux_ send-keys -t disk 4 Enter
	wait_for "${prompt}4" 1 || fail "the typed 4 is not echoed after the prompt"
	wait_for "$prompt" 1 || fail "no new prompt after the report"
	tmux_ capture-pane -p -S - -t disk >"$screen"
	awk '/^最终寻道序列为：/ { on = 1 } on && /^$/ { exit } on' "$screen" \
	    >"$work/shown.txt"
	compare "$work/expected.txt" "$work/shown.txt" >&2 ||
		fail "the screen does not show C_SCAN's report, steps and figure as they are"
	LC_ALL=C awk -f "$helpers/../../sheet/report.awk" "$work/shown.txt" \
	    >"$work/shown.records" ||
		fail "the screen's report is not one that sheet/report.awk reads"
	LC_ALL=C awk -F '\t' '$1 == "figure" && ++n > 1 && length($3) > 80 { bad = 1 }
	    END { exit bad || n < 2 }' "$work/shown.records" ||
		fail "the figure is missing, or a line of it is wider than 80 columns"
	tmux_ send-keys -t disk 0 Enter
	ended "on 0"
	tmux_ kill-server
	echo "terminal: ok"
	exit 0
fi

grep -v '^$' "$screen" | head -n 9 >"$work/shown.txt"
compare "$work/menu.txt" "$work/shown.txt" >&2 ||
	fail "the screen does not begin with the menu and the prompt"

reply='操作有误，请重新输入：'
tmux_ send-keys -t disk -l '１'
tmux_ send-keys -t disk Enter
wait_for "$reply" 1 || fail "no reply to a full-width 1"
tmux_ send-keys -t disk -l '０'
tmux_ send-keys -t disk Enter
wait_for "$reply" 2 || fail "no reply to a full-width 0"
wait_for "$rule" 6 || fail "no menu after the replies"

tmux_ send-keys -t disk 2 Enter
wait_for "${prompt}2" 1 || fail "the typed 2 is not echoed after the prompt"
wait_for "$totals" 1 || fail "no SSTF totals"
grep -q -x -F -e "$order" -e "${order% }" "$screen" ||
	fail "no SSTF service order"
wait_for "$prompt" 1 || fail "no new prompt after the report"
[ "$(grep -c -x -F -e "$rule" "$screen")" -eq 8 ] ||
	fail "the menu is not shown again after the report"
[ "$(grep -v '^$' "$screen" | tail -n 1)" = "$prompt" ] ||
	fail "the screen does not end in the prompt"

tmux_ send-keys -t disk 0 Enter
ended "on 0"
tmux_ kill-server
echo "terminal: ok"
