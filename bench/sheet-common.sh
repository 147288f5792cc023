# What the sheet's benchmarks share, sourced by each after set -eu: top,
# the project; jobs, the first argument or the processors; work, a folder
# of their own, removed at the end; now, the time in nanoseconds; and
# build_sheet.
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() {
	date +%s%N
}

# build_sheet name sheet [option...]: configures a fresh build folder,
# $work/build-name, for the sheet with the options given, then builds its
# answers, logging both to $work/name.log (shown when a step fails, which
# ends the benchmark).  Sets started, configured and built to the times
# before, between and after the two steps.
build_sheet() {
	name=$1 sheet=$2
	shift 2
	rm -rf "$work/build-$name"
	started=$(now)
	cmake -S "$top" -B "$work/build-$name" -DDISK_SHEET="$sheet" \
	    -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release "$@" \
	    >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
	configured=$(now)
	cmake --build "$work/build-$name" --target answers --parallel "$jobs" \
	    >>"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
	built=$(now)
}
