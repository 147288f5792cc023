#!/bin/sh
# The probe of the compile options for an encoding, given a compiler that
# refuses one of them (refusing-compiler.sh in front of a real GCC):
# refused -fexec-charset=GBK, the configure step stops with the probe's
# message, even for a UTF-8 build, whose tests build GBK programs too;
# refused -fexec-charset=UTF-8, a UTF-8 build takes the next candidate that
# works, no option at all, since each candidate is checked into its own
# result; ignored with a warning, as MSVC ignores an option it does not
# know, -fexec-charset=GBK stops the configure step with the probe's
# message too, since the literal then comes out in UTF-8.
#
# usage: sh encoding-probe.sh cmake source-dir work g++
set -eu
cmake=$1 source=$2 work=$3
REAL_CXX=$4
export REAL_CXX
compiler="$(cd "$(dirname "$0")" && pwd)/refusing-compiler.sh"
rm -rf "$work"
mkdir -p "$work"

# probe name outcome message how refused options...: configures a UTF-8
# build with the compiler that refuses the option refused, as how says
# (error, or ignore), and the options; the configure step must end as
# outcome says (stops or configures) and its output, in name.log, must
# hold message.
status=0
probe() {
	name=$1 outcome=$2 message=$3 how=$4 refused=$5
	shift 5
	if REFUSED_OPTION=$refused REFUSED_HOW=$how "$cmake" -S "$source" -B "$work/$name build" \
	    -DCMAKE_CXX_COMPILER="$compiler" -DDISK_ENCODING=UTF-8 "$@" \
	    >"$work/$name.log" 2>&1; then
		got=configures
	else
		got=stops
	fi
	if [ "$got" != "$outcome" ] || ! grep -qF "$message" "$work/$name.log"; then
		echo "encoding-probe: with $refused refused ($how), the configure step $got (expected: $outcome, saying: $message)" >&2
		cat "$work/$name.log" >&2
		status=1
	fi
}

gbk="Texts in GBK: GNU writes GBK, but the check of the options"
probe gbk stops "$gbk" error -fexec-charset=GBK
probe gbk-ignored stops "$gbk" ignore -fexec-charset=GBK
probe utf8 configures "Texts in UTF-8: compile options ''" error \
    -fexec-charset=UTF-8 -DBUILD_TESTING=OFF
[ "$status" -eq 0 ] && echo "encoding-probe: every probe as it must be"
exit "$status"
