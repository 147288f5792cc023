#!/bin/sh
# Brackets a test run under Wine with one Wine server.
#
#   wine-server.sh start transcript reports encoding newline command...
#       makes the prefix and waits until all of Wine's first run has ended,
#       starts a Wine server that stays up for the whole run, then runs the
#       command once on the session 0 and wants status 0 and the menu and
#       the prompt of transcript, with the problem's reports from the file
#       reports, in encoding with line ends newline: the first test runs on
#       a prefix that is whole and a server that runs the program
#   wine-server.sh stop
#       stops that server and its helpers, and fails with what the server
#       wrote on its standard error, if anything
#
# Wine's first run makes the prefix: wineboot fills the registry and
# installs wine.inf while services, the device manager and the desktop
# start and the first program already runs.  That run gets a Wine server
# of its own, which ends with the last of those processes, so that once it has
# gone nothing of Wine's first run is left to change the prefix or to hold
# a test's output open.  WINEPREFIX names the prefix folder; WINESERVER
# names the server; CMAKE names cmake.

set -eu
: "${WINEPREFIX:?}" "${WINESERVER:?}"
action=$1
shift
case $action in
start)
	. "$(dirname "$0")/../harness/helpers.sh"
	transcript=$1 reports=$2 encoding=$3 newline=$4
	shift 4
	work=$WINEPREFIX.start
	rm -rf "$work" && mkdir -p "$work" "$WINEPREFIX"
	"$WINESERVER" -k 2>/dev/null || :
	status=0
	"$@" </dev/null >"$work/first.out" 2>"$work/first.err" || status=$?
	"$WINESERVER" -w
	if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -d "$WINEPREFIX/drive_c" ]; then
		echo "wine-server: Wine made no prefix in $WINEPREFIX" \
		    "(status $status; see $work/first.err)" >&2
		exit 1
	fi

	"$WINESERVER" -p </dev/null >/dev/null 2>"$work/server.log"
	printf '0\n' >"$work/zero.txt"
	convert "$transcript" "$work/expected.txt" "$encoding" "$newline" \
	    "$reports"
	status=0
	"$@" <"$work/zero.txt" >"$work/actual.txt" 2>"$work/stderr.txt" ||
	    status=$?
	if [ $status -ne 0 ] || ! compare "$work/expected.txt" "$work/actual.txt"
	then
		echo "wine-server: the program's first run on the prefix" \
		    "ended with status $status; output in $work/actual.txt," \
		    "standard error in $work/stderr.txt:" >&2
		cat "$work/stderr.txt" >&2
		"$WINESERVER" -k 2>/dev/null || :
		exit 1
	fi
	;;
stop)
	"$WINESERVER" -k 2>/dev/null || :
	# What the server wrote on its own standard error, such as a client
	# it had to end, no test sees; any of it fails the run.
	log=$WINEPREFIX.start/server.log
	if [ -s "$log" ]; then
		echo "wine-server: the Wine server reported:" >&2
		cat "$log" >&2
		exit 1
	fi
	;;
*)
	echo "usage: wine-server.sh start transcript reports encoding" \
	    "newline command... | stop" >&2
	exit 2
	;;
esac
