# Functions of the shell tests, sourced by them.  "$helpers" names the
# folder of the harness, beside the folder of the script that sources
# this file, unless that script has set it first.  CMAKE names cmake
# where a test converts or compares transcripts.
: "${helpers:=$(dirname "$0")/../harness}"

# wait_until tries command...: runs the command every tenth of a second
# until it succeeds, at most tries times; returns 1 if it never does.
wait_until() {
	wait_tries=$1
	shift
	while [ "$wait_tries" -gt 0 ]; do
		"$@" && return 0
		sleep 0.1
		wait_tries=$((wait_tries - 1))
	done
	return 1
}

# convert source out encoding newline [reports]: writes to out the bytes
# that a build in encoding with line ends newline writes for the transcript
# source, its placeholders replaced by the menu and by the problem's
# reports from the file reports.
convert() {
	"$CMAKE" -DSOURCE="$1" -DOUT="$2" -DENCODING="$3" -DNEWLINE="$4" \
	    -DREPORTS="${5:-}" -P "$helpers/convert-transcript.cmake"
}

# compare expected actual: shows on standard output where the bytes
# differ, and fails then.
compare() {
	"$CMAKE" -DEXPECTED="$1" -DACTUAL="$2" \
	    -P "$helpers/compare-bytes.cmake" 2>&1
}

# quote word...: writes its arguments quoted for the shell, each followed
# by a blank.
quote() {
	for word; do
		printf "'%s' " "$(printf '%s' "$word" | sed "s/'/'\\\\''/g")"
	done
}

# session n file: writes to file a session of n selections, 1 2 3 4 over
# and over (n a multiple of 4), then 0.
session() {
	sh "$helpers/write-session.sh" "$1" "$2"
}

# cut_screen capture screen label: writes to screen the terminal's screen
# in the file capture up to the shell's status line "[exit N]", which ends
# the command's run, without what Wine prints on the console when a
# thread of a process that is ending loses its Wine server: "wine client
# error:4bc: " and its reason ("sendmsg: Socket operation on non-socket"),
# which the process's end mostly cuts short, so that the next text follows
# on the same line (a screen drops the blank at the end of a line).  What
# comes after the status line was written once the command had ended.
# The program writes neither; both are shown on standard error after
# label, not kept.
cut_screen() {
	awk -v label="$3" '
		function show(what, text) {
			print label ": " what ": \"" text "\"" >"/dev/stderr"
		}
		ended {
			if ($0 ~ /[^ \t]/)
				show("written after the command ended", $0)
			next
		}
		/^wine client error:[0-9a-f]+: ?(((wakeup )?(read|write)|sendmsg|recvmsg|pipe): .*)?$/ {
			show("Wine wrote on the console", $0)
			next
		}
		{
			line = $0
			while (match(line, /wine client error:[0-9a-f]+:( |$)/)) {
				show("Wine wrote on the console",
				    substr(line, RSTART, RLENGTH))
				line = substr(line, 1, RSTART - 1) \
				    substr(line, RSTART + RLENGTH)
			}
			print line
			if (line ~ /^\[exit [0-9]+\]$/)
				ended = 1
		}' "$1" >"$2"
}
