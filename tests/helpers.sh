# Functions of the shell tests, sourced by them.  "$helpers" names the
# folder of the tests; CMAKE names cmake where a test converts or compares
# transcripts.
helpers=$(dirname "$0")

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

# convert source out encoding newline: writes to out the bytes that a
# build in encoding with line ends newline writes for the transcript source.
convert() {
	"$CMAKE" -DSOURCE="$1" -DOUT="$2" -DENCODING="$3" -DNEWLINE="$4" \
	    -P "$helpers/convert-transcript.cmake"
}

# compare expected actual: shows on standard output where the bytes
# differ, and fails then.
compare() {
	"$CMAKE" -DEXPECTED="$1" -DACTUAL="$2" \
	    -P "$helpers/compare-bytes.cmake" 2>&1
}

# session n file: writes to file a session of n selections, 1 2 3 4 over
# and over (n a multiple of 4), then 0.
session() {
	sh "$helpers/write-session.sh" "$1" "$2"
}

# without_wine_noise screen out: writes to out the screen in the file
# screen without what Wine prints on the console when a thread of a
# process that is ending loses its server, "wine client error:4bc: " and
# the reason ("read: Bad file descriptor"), which the process's end mostly
# cuts short, so that the next text follows on the same line (a terminal's
# screen drops the blank at the end of a line).  What it
# takes out it shows on standard error.  The program never writes this.
without_wine_noise() {
	awk '
		function noise(text) {
			print "Wine wrote on the console: \"" text "\"" >"/dev/stderr"
		}
		/^wine client error:[0-9a-f]+: ?(((wakeup )?(read|write)|sendmsg|recvmsg|pipe): .*)?$/ {
			noise($0)
			next
		}
		{
			line = $0
			while (match(line, /wine client error:[0-9a-f]+:( |$)/)) {
				noise(substr(line, RSTART, RLENGTH))
				line = substr(line, 1, RSTART - 1) \
				    substr(line, RSTART + RLENGTH)
			}
			print line
		}' "$1" >"$2"
}
