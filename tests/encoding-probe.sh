#!/bin/sh
# The probe of the compile options for an encoding, given a compiler that
# refuses one of them (refusing-compiler.sh in front of a real GCC):
# refused -fexec-charset=GBK, the configure step stops with the probe's
# message, even for a UTF-8 build, whose tests build GBK programs too;
# refused -fexec-charset=UTF-8, a UTF-8 build takes the next candidate that
# works, no option at all, since each candidate is checked into its own
# result.
#
# usage: sh encoding-probe.sh cmake source-dir work g++
set -eu
cmake=$1 source=$2 work=$3
REAL_CXX=$4
export REAL_CXX
compiler="$(cd "$(dirname "$0")" && pwd)/refusing-compiler.sh"
rm -rf "$work"
mkdir -p "$work"

# configure name refused options...: configures a UTF-8 build with the
# compiler that refuses the option refused, writing its output to
# name.log; its status is configure's.
configure() {
	name=$1 refused=$2
	shift 2
	REFUSED_OPTION=$refused "$cmake" -S "$source" -B "$work/$name build" \
	    -DCMAKE_CXX_COMPILER="$compiler" -DDISK_ENCODING=UTF-8 "$@" \
	    >"$work/$name.log" 2>&1
}

status=0
if configure gbk -fexec-charset=GBK; then
	echo "encoding-probe: a build with its tests configured with a GCC that refuses -fexec-charset=GBK" >&2
	status=1
elif ! grep -q "Texts in GBK: GNU writes GBK, but the check of the options" "$work/gbk.log"; then
	echo "encoding-probe: the build stopped without the probe's message:" >&2
	cat "$work/gbk.log" >&2
	status=1
fi
if ! configure utf8 -fexec-charset=UTF-8 -DBUILD_TESTING=OFF; then
	echo "encoding-probe: a UTF-8 build failed where the compiler needs no option:" >&2
	cat "$work/utf8.log" >&2
	status=1
elif ! grep -q "Texts in UTF-8: compile options ''" "$work/utf8.log"; then
	echo "encoding-probe: the UTF-8 build did not take the candidate of no option:" >&2
	cat "$work/utf8.log" >&2
	status=1
fi
[ "$status" -eq 0 ] && echo "encoding-probe: both probes as they must be"
exit "$status"
