#!/bin/sh
# Runs the program in a real terminal (tmux, in the C.UTF-8 locale) as a
# person would: waits for the prompt without typing, types 2 and Enter,
# reads the SSTF report and the menu again off the screen, types 0 and
# Enter, and sees the program end with status 0.  The screen must show the
# Chinese text itself.  Under Wine the console is then on code page 437.
#
# usage: terminal.sh work-dir command...
# The command, with any emulator in front, runs the program.

set -u
work=$1
shift
rm -rf "$work" && mkdir -p "$work" || exit 1
screen=$work/screen.txt

# Writes its arguments quoted for the shell.
quote() {
	for word; do
		printf "'%s' " "$(printf '%s' "$word" | sed "s/'/'\\\\''/g")"
	done
}

# A server of its own, named by process, so that its socket path stays
# short however deep the work folder lies.
tmux_() {
	tmux -u -f /dev/null -L "disk-scheduling-$$" "$@"
}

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

# Waits up to thirty seconds for the screen to show the line count times.
wait_for() {
	i=0
	while [ $i -lt 300 ]; do
		capture
		[ "$(grep -c -x -F -e "$1" "$screen")" -ge "$2" ] && return 0
		sleep 0.1
		i=$((i + 1))
	done
	return 1
}

prompt='请输入您的操作：'
rule='——————————————————————————'
menu='——————————————————————————
————————磁盘调度算法————————————
——————————————————————————
[1] FIFO   算法
[2] SSTF   算法
[3] SCAN   算法
[4] C_SCAN 算法
[0] 退出程序'

# A shell in the terminal starts the program, as a person would, and
# notes its exit status.
{
	quote "$@"
	printf '\necho $? >%s\nsleep 60\n' "$(quote "$work/status")"
} >"$work/session.sh"
LC_ALL=C.UTF-8 tmux_ new-session -d -s disk -x 100 -y 50 \
    "sh $(quote "$work/session.sh")" || fail "tmux cannot start"

wait_for "$prompt" 1 || fail "no prompt on the screen"
printf '%s\n%s\n' "$menu" "$prompt" >"$work/menu.txt"
grep -v '^$' "$screen" | head -n 9 >"$work/shown.txt"
cmp -s "$work/menu.txt" "$work/shown.txt" ||
	fail "the screen does not begin with the menu and the prompt"

tmux_ send-keys -t disk 2 Enter
wait_for "${prompt}2" 1 || fail "the typed 2 is not echoed after the prompt"
wait_for "SSTF 寻道总长度为254,平均寻道距离为28.22" 1 || fail "no SSTF totals"
grep -q -x -F -e '最终寻道序列为：55 ,58 ,39 ,38 ,18 ,90 ,150 ,160 ,184' \
    -e '最终寻道序列为：55 ,58 ,39 ,38 ,18 ,90 ,150 ,160 ,184 ' "$screen" ||
	fail "no SSTF service order"
wait_for "$prompt" 1 || fail "no new prompt after the report"
[ "$(grep -c -x -F -e "$rule" "$screen")" -eq 4 ] ||
	fail "the menu is not shown again after the report"
[ "$(grep -v '^$' "$screen" | tail -n 1)" = "$prompt" ] ||
	fail "the screen does not end in the prompt"

tmux_ send-keys -t disk 0 Enter
i=0
while [ ! -s "$work/status" ]; do
	[ $i -lt 300 ] || fail "the program did not end on 0"
	sleep 0.1
	i=$((i + 1))
done
status=$(cat "$work/status")
[ "$status" = 0 ] || fail "exit status $status"
tmux_ kill-server
echo "terminal: ok"
