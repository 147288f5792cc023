#!/bin/sh
# Runs a program of this build under strace, its standard input from one
# file and its standard output to another, and writes the size of each of
# its writes to standard output, one a line, in order.  Fails when the
# program fails or a write does.  LeakSanitizer, in a sanitized build,
# cannot run under a tracer, so it is turned off here.
#
# usage: write-sizes.sh strace input output trace-file program [argument...]

set -u
strace=$1 input=$2 output=$3 trace=$4
shift 4
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
export ASAN_OPTIONS
"$strace" -qq -e trace=write -e signal=none -o "$trace" \
    "$@" <"$input" >"$output" || {
	echo "write-sizes: the program under strace failed: status $?" >&2
	exit 1
}
awk '/^write\(1,/ {
		if (!match($0, /= [0-9]+$/)) {
			print "write-sizes: a write that failed: " $0 >"/dev/stderr"
			failed = 1
			exit 1
		}
		print substr($0, RSTART + 2)
	}
	END { exit failed }' "$trace"
