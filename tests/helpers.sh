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
