# The one tmux harness of the terminal tests, sourced after helpers.sh by
# terminal.sh and console.sh.  Each test gets a tmux server of its own,
# named by tmux_label and by process, so that its socket path stays short
# however deep the work folder lies.  A window is a shell that runs a
# command line as a person would type it, in the C.UTF-8 locale on a
# screen of 100 columns and 80 lines, and then notes the command's exit
# status on the screen, as the line "[exit N]", and in a file.
#
# tmux_label must be set before the first call.

# tmux_ argument...: runs tmux on the test's own server.
tmux_() {
	tmux -u -f /dev/null -L "disk-$tmux_label-$$" "$@"
}

# tmux_window name script status-file line [open]: writes to script the
# shell line (its words quoted already), then the lines that note its exit
# status in status-file and on the screen, and keep the window for a
# minute to be read; starts script in the new window name.  With open, the
# command may leave its last line open, and the status line begins a line
# of its own; without, it follows the command's output directly, so that
# a line the command leaves open shows.
tmux_window() {
	{
		printf '%s\nstatus=$?\n' "$4"
		if [ -n "${5:-}" ]; then
			printf 'printf "\\n[exit %%s]\\n" $status\n'
		else
			printf 'echo "[exit $status]"\n'
		fi
		printf 'echo $status >%s\nsleep 60\n' "$(quote "$3")"
	} >"$2"
	LC_ALL=C.UTF-8 tmux_ new-session -d -s "$1" -x 100 -y 80 \
	    "sh $(quote "$2")"
}

# tmux_ended status-file: waits up to thirty seconds for the window's
# command to end; fails if it does not.
tmux_ended() {
	wait_until 300 test -s "$1"
}
