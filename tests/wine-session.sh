#!/bin/sh
# Brackets a test run under Wine.
#
#   wine-session.sh start command...   starts a wineserver that stays up
#                                      for the whole run, then runs the
#                                      command once with its output to the
#                                      null device
#   wine-session.sh stop               stops that server and its helpers
#
# Wine's first run makes the prefix and starts helper processes that
# inherit the run's output and hold it open for many seconds; after this
# warm-up every run is quick, and nothing of Wine's first run reaches a
# terminal.  WINEPREFIX names the prefix folder; WINESERVER names the
# server.

set -eu
: "${WINEPREFIX:?}" "${WINESERVER:?}"
action=$1
shift
case $action in
start)
	mkdir -p "$WINEPREFIX"
	"$WINESERVER" -p </dev/null >/dev/null 2>&1
	"$@" </dev/null >/dev/null 2>&1 || :
	;;
stop)
	"$WINESERVER" -k 2>/dev/null || :
	;;
*)
	echo "usage: wine-session.sh start command... | stop" >&2
	exit 2
	;;
esac
