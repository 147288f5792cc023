#!/bin/sh
# Counts the writes of a session of 10,000 selections read from a file:
# the program writes its output in whole buffers, once the buffer is full
# and at the end, never once for each prompt.  A count, not a timing.
#
# usage: write-count.sh strace work-dir program

set -u
. "$(dirname "$0")/../harness/helpers.sh"
strace=$1 work=$2 prog=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
session 10000 "$work/session.txt"
sh "$helpers/write-sizes.sh" "$strace" "$work/session.txt" "$work/out" \
    "$work/trace" "$prog" >"$work/sizes" || exit 1
bytes=$(wc -c <"$work/out")
writes=$(wc -l <"$work/sizes")
# Every buffer but the last goes out when the next text would not fit in
# its 65,536 bytes, so it holds more than 65,000.
most=$((bytes / 65000 + 1))
echo "write-count: $writes writes for $bytes bytes, at most $most allowed"
[ "$writes" -ge 1 ] && [ "$writes" -le "$most" ]
