#!/bin/sh
# Brackets a test run under Wine.
#
#   wine-session.sh start program   starts a wineserver that stays up for
#                                   the whole run, then runs the program
#                                   once with its output to the null device
#   wine-session.sh stop            stops that server and its helpers
#
# Wine's first run starts helper processes that inherit the run's output
# and hold it open for many seconds; after this warm-up every run is quick.
# WINEPREFIX names the prefix folder; EXEC is the command that runs a
# Windows program; WINESERVER names the server.

set -eu
: "${WINEPREFIX:?}" "${WINESERVER:?}"
case $1 in
start)
	mkdir -p "$WINEPREFIX"
	"$WINESERVER" -p </dev/null >/dev/null 2>&1
	$EXEC "$2" </dev/null >/dev/null 2>&1 || :
	;;
stop)
	"$WINESERVER" -k 2>/dev/null || :
	;;
*)
	echo "usage: wine-session.sh start program | stop" >&2
	exit 2
	;;
esac
