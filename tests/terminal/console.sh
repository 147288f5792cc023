#!/bin/sh
# Ways a person meets the program on a Windows console, each run under Wine
# in a real terminal (tmux, in the C.UTF-8 locale), where keys are typed
# ahead at the console by type-keys.exe (a terminal cannot type Ctrl+Z at
# Wine's console) and Wine's cmd.exe sets up any redirection:
#
# - standard input from NUL, which is no console: the keys typed at the
#   console are not read, the program shows the menu and the prompt, meets
#   the end of input, ends the line and exits with status 0;
# - standard error to a file: a whole session on the console, the file
#   empty;
# - Ctrl+Z alone on a line, and Ctrl+Z after a number with more after it:
#   the input ends after what comes before the Ctrl+Z, status 0;
# - a line of 1502 selections, far longer than the reader's buffer, with
#   standard output to a file: every selection up to the 0 answered, the
#   one after it never read;
# - a line with a word of 1100 full-width digits, three bytes each in
#   UTF-8, longer than the reader's buffer: the word answered once;
# - standard input the console's output (CONOUT$): the menu and the prompt,
#   then one line naming the read error, status 1.
#
# Each case compares the whole screen with what it must show: the
# transcript of its session with the console's echo of each line typed
# after a prompt, then the shell's "[exit status]" line, which shows
# whether the program ended its last line.  A failure prints the screen.
#
# usage: console.sh work-dir sessions-dir reports encoding newline
#                   type-keys.exe command...
# reports is the file of the problem's reports.  The command, with any
# emulator in front, runs the program.  CMAKE names cmake.

set -u
. "$(dirname "$0")/../harness/helpers.sh"
. "$helpers/tmux.sh"
tmux_label=console
work=$1 cases=$2 reports=$3 encoding=$4 newline=$5 type_keys=$6
shift 6
rm -rf "$work" && mkdir -p "$work" || exit 1

# The emulator in front of the program, and the program, copied into the
# work folder so that cmd.exe finds it there by a name without blanks.
emulator= i=0
for word; do
	i=$((i + 1))
	[ $i -lt $# ] && emulator="$emulator$(quote "$word")"
	program=$word
done
name=$(basename "$program")
cp "$program" "$work/$name" || exit 1
run=".\\$name"

prompt='请输入您的操作：'
# At the end of a line that must show, a mark for "and then one character
# or more": what Wine shows for a Ctrl+Z, and Wine's reason of an error.
more=$(printf '\001')

failed=0
# fail case message: reports the case's failure and the screen it showed.
fail() {
	echo "console: $1: $2" >&2
	echo "--- screen:" >&2
	cat "$work/$1.screen" >&2
	failed=1
}

# expect case transcript echo...: writes to case.want the screen that the
# session of transcript shows, each prompt followed by the console's echo
# of the next line typed, one echo a prompt, in order.
expect() {
	want=$work/$1.want
	shift
	transcript=$want.transcript
	convert "$cases/$1-stdout.txt" "$transcript" UTF-8 LF "$reports" ||
	    exit 1
	shift
	for echo; do
		printf '%s\n' "$echo"
	done >"$want.echoes"
	awk -v prompt="$prompt" '
		FILENAME == ARGV[1] { echoes[n++] = $0; next }
		{ text = $0 }
		END {
			out = ""
			for (k = 0; (i = index(text, prompt)) > 0; k++) {
				out = out substr(text, 1, i - 1 + length(prompt))
				text = substr(text, i + length(prompt))
				if (k < n)
					out = out echoes[k] "\n"
			}
			printf "%s", out text
		}' "$want.echoes" RS="$more" "$transcript" >"$want"
}

# lines file: the lines of file without blanks at their ends, and without
# the blank lines that end it.
lines() {
	sed 's/[[:space:]]*$//' "$1" |
	    awk '{ line[NR] = $0 } $0 != "" { last = NR }
		END { for (i = 1; i <= last; i++) print line[i] }'
}

# same want screen: whether the screen shows the lines of want, line for
# line, where a line of want that ends in the mark stands for itself and
# one character or more, and the mark alone on the first line for any
# lines (the screen then ends in the other lines of want).
same() {
	lines "$1" >"$1.lines"
	lines "$2" >"$2.lines"
	awk -v more="$more" '
		FILENAME == ARGV[1] { want[n++] = $0; next }
		{ got[m++] = $0 }
		END {
			from = 0
			if (n > 0 && want[0] == more)
				from = 1
			skip = m - n
			if (skip < 0 || (from == 0 && skip != 0))
				exit 1
			for (i = from; i < n; i++) {
				w = want[i]
				g = got[i + skip]
				if (substr(w, length(w)) == more) {
					w = substr(w, 1, length(w) - 1)
					if (index(g, w) != 1 || length(g) <= length(w))
						exit 1
				} else if (g != w)
					exit 1
			}
		}' "$1.lines" "$2.lines"
}

# row case status keys command...: types keys at a new console, in a tmux
# window of its own, runs the command there in the work folder (through
# type-keys.exe), and wants the exit status and the screen in case.want
# followed by the status line.
row() {
	case=$1 status=$2 keys=$3
	shift 3
	printf '[exit %s]\n' "$status" >>"$work/$case.want"
	tmux_window "$case" "$work/$case.sh" "$case.status" \
	    "$(printf 'cd %s || exit 1\n%s%s%s' "$(quote "$work")" "$emulator" \
	    "$(quote "$type_keys" "$keys")" "$(quote "$@")")" || {
		echo "console: $case: tmux cannot start" >&2
		failed=1
		return
	}
	tmux_ended "$work/$case.status"
	tmux_ capture-pane -p -J -t "$case" >"$work/$case.capture"
	tmux_ kill-session -t "$case"
	cut_screen "$work/$case.capture" "$work/$case.screen" "console: $case"
	if [ ! -s "$work/$case.status" ]; then
		fail "$case" "the program did not end"
	elif [ "$(cat "$work/$case.status")" != "$status" ]; then
		fail "$case" "exit status $(cat "$work/$case.status"), expected $status"
	elif ! same "$work/$case.want" "$work/$case.screen"; then
		fail "$case" "the screen differs from $work/$case.want"
	fi
}

expect null-input empty-input
row null-input 0 '2{enter}' cmd /c "$run" '<NUL'

expect stderr-to-file each-policy 1 2 3 4 0
row stderr-to-file 0 '1{enter}2{enter}3{enter}4{enter}0{enter}' \
    cmd /c "$run" '2>stderr.txt'
if [ ! -e "$work/stderr.txt" ] || [ -s "$work/stderr.txt" ]; then
	fail stderr-to-file "$work/stderr.txt is not there and empty"
	cat "$work/stderr.txt" >&2
fi

expect ctrl-z-line eof-after-newline 2 "$more"
row ctrl-z-line 0 '2{enter}{ctrl-z}{enter}' "$run"

expect ctrl-z-in-line eof-after-number "2$more"
row ctrl-z-in-line 0 '2{ctrl-z}3{enter}' "$run"

# The each-policy session 375 times on one line, then 0 and a 1 that must
# not be read; its output, the each-policy transcript before its closing
# menu and prompt 375 times, then those once.
line=$(awk 'BEGIN { for (i = 0; i < 375; i++) printf "1 2 3 4 "; printf "0 1" }')
for f in each-policy zero-ends; do
	convert "$cases/$f-stdout.txt" "$work/$f.txt" UTF-8 LF "$reports" ||
	    exit 1
done
awk -v ending="$work/zero-ends.txt" '
	BEGIN { RS = "\001"; getline end <ending }
	{ text = $0 }
	END {
		cut = length(text) - length(end)
		if (cut < 0 || substr(text, cut + 1) != end)
			exit 1
		for (i = 0; i < 375; i++)
			printf "%s", substr(text, 1, cut)
		printf "%s", end
	}' "$work/each-policy.txt" >"$work/long-line.txt" ||
	{ echo "console: each-policy no longer ends with the menu" >&2; exit 1; }
convert "$work/long-line.txt" "$work/long-line.expected" "$encoding" \
    "$newline" || exit 1
# The console shows the long line in rows of its own width.
printf '%s\n' "$more" >"$work/long-line.want"
row long-line 0 "$line{enter}" cmd /c "$run" '>long-line.out'
if ! compare "$work/long-line.expected" "$work/long-line.out" >&2; then
	fail long-line "the output in $work/long-line.out differs"
fi

# One word of 1100 full-width digits, each three bytes in UTF-8, on a line
# longer than the reader's buffer, then 2, and 0 on the next line: the
# word answered once, then SSTF's report; the output to a file.
word=$(awk 'BEGIN { for (i = 0; i < 1100; i++) printf "１" }')
convert "$cases/word-then-number-stdout.txt" "$work/wide-line.expected" \
    "$encoding" "$newline" "$reports" || exit 1
printf '%s\n' "$more" >"$work/wide-line.want"
row wide-line 0 "$word 2{enter}0{enter}" cmd /c "$run" '>wide-line.out'
if ! compare "$work/wide-line.expected" "$work/wide-line.out" >&2; then
	fail wide-line "the output in $work/wide-line.out differs"
fi

expect read-error zero-ends
printf 'disk-scheduling: read error: %s\n' "$more" >>"$work/read-error.want"
row read-error 1 '2{enter}' cmd /c "$run" '<CONOUT$'

tmux_ kill-server 2>/dev/null
[ $failed -eq 0 ] && echo "console: ok"
exit $failed
