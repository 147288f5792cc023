#!/bin/sh
# Fuzzes the program's standard input with AFL++ for a number of seconds
# (default 60), starting from the sessions in fuzz/seeds, with the program
# built with AddressSanitizer and UndefinedBehaviorSanitizer.  Fails when
# AFL++ finds an input that crashes the program or makes it hang; each such
# input is listed, to become a transcript test.
#
# usage: fuzz/run.sh [seconds]     (needs afl++ and clang)

set -eu
seconds=${1:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build/fuzz
out=$build/findings
log=$build/build.log
mkdir -p "$build"

export AFL_USE_ASAN=1 AFL_USE_UBSAN=1
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDISK_ENCODING=UTF-8 \
    -DBUILD_TESTING=OFF >"$log" 2>&1 ||
	{ cat "$log"; exit 1; }
cmake --build "$build" --target disk-scheduling >>"$log" 2>&1 ||
	{ cat "$log"; exit 1; }
unset AFL_USE_ASAN AFL_USE_UBSAN

rm -rf "$out"
AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
AFL_NO_AFFINITY=1 \
    afl-fuzz -i "$top/fuzz/seeds" -o "$out" -V "$seconds" -t 2000 -m none \
    -- "$build/disk-scheduling" >"$build/afl.log" 2>&1 </dev/null ||
	{ tail -n 30 "$build/afl.log"; exit 1; }

grep -E '^(execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs)' \
    "$out/default/fuzzer_stats" || :
# The inputs found, one path a line; a path may hold blanks.
found=$(find "$out/default/crashes" "$out/default/hangs" -type f \
    ! -name README.txt)
if [ -n "$found" ]; then
	echo "fuzz: inputs that crash or hang the program:"
	printf '%s\n' "$found" | while IFS= read -r f; do
		echo "$f"
		od -c "$f" | head -n 5
	done
	exit 1
fi
echo "fuzz: no crash and no hang in $seconds seconds"
