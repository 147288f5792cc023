#!/bin/sh
# Shows the command that the tests run the program with under Wine, and
# checks that it turns address randomization off wherever the machine
# allows it: the words in front of Wine's (setarch x86_64 -R) run a
# process whose personality holds ADDR_NO_RANDOMIZE (0x0040000), and with
# no words in front of Wine's, setarch -R must fail here.
#
# usage: wine-emulator.sh command...
# The command is the emulator, its last word Wine's loader.

set -u
echo "wine-emulator: the tests run the program as: $* program"
# The words in front of Wine's.
count=$# n=0
for word; do
	[ $n -eq 0 ] && set --
	n=$((n + 1))
	[ $n -lt $count ] && set -- "$@" "$word"
done
if [ $# -eq 0 ]; then
	if command -v setarch >/dev/null 2>&1 &&
	    setarch "$(uname -m)" -R true 2>/dev/null; then
		echo "wine-emulator: setarch -R works here, but Wine runs" \
		    "without it, with address randomization on" >&2
		exit 1
	fi
	echo "wine-emulator: this machine cannot turn address randomization" \
	    "off; Wine runs with it on"
	exit 0
fi
personality=$("$@" cat /proc/self/personality) || {
	echo "wine-emulator: '$*' cannot run a command" >&2
	exit 1
}
echo "wine-emulator: '$*' runs a process of personality $personality"
if [ $((0x$personality & 0x0040000)) -eq 0 ]; then
	echo "wine-emulator: address randomization is on there" >&2
	exit 1
fi
