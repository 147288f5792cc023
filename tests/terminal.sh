#!/bin/sh
# Runs the program in a real terminal (tmux) as a person would: waits for
# the prompt without typing, types 2 and Enter, reads the SSTF report and
# the menu again off the screen, types 0 and Enter, and sees the program
# end with status 0.  The screen must show the Chinese text itself.
#
# usage: terminal.sh program work-dir

set -u
prog=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
tmux="tmux -u -f /dev/null -S $work/socket"
screen=$work/screen.txt

fail() {
	echo "terminal: $*" >&2
	capture 2>/dev/null
	echo "--- screen:" >&2
	cat "$screen" >&2
	$tmux kill-server 2>/dev/null
	exit 1
}

capture() {
	$tmux capture-pane -p -t disk >"$screen"
}

# Waits up to ten seconds for the screen to show the line count times.
wait_for() {
	i=0
	while [ $i -lt 100 ]; do
		capture
		[ "$(grep -c -x -F -e "$1" "$screen")" -ge "$2" ] && return 0
		sleep 0.1
		i=$((i + 1))
	done
	return 1
}

prompt='请输入您的操作：'
rule='——————————————————————————'

# A shell in the terminal starts the program, as a person would, and
# notes its exit status.
LC_ALL=C.UTF-8 $tmux new-session -d -s disk -x 100 -y 50 \
    "'$prog'; echo \$? >'$work/status'; sleep 60" || fail "tmux cannot start"

wait_for "$prompt" 1 || fail "no prompt on the screen"
wait_for "————————磁盘调度算法————————————" 1 || fail "no menu title"

$tmux send-keys -t disk 2 Enter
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

$tmux send-keys -t disk 0 Enter
i=0
while [ ! -s "$work/status" ]; do
	[ $i -lt 100 ] || fail "the program did not end on 0"
	sleep 0.1
	i=$((i + 1))
done
status=$(cat "$work/status")
[ "$status" = 0 ] || fail "exit status $status"
$tmux kill-server
echo "terminal: ok"
