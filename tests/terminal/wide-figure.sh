#!/bin/sh
# The terminal test's width check, itself: runs terminal.sh -s on a
# stand-in for a build that shows its steps (sh, writing the menu and, for
# 4, C_SCAN's report of the reports given), the reports a copy of reports
# whose figures' first line is drawn out to columns columns.  terminal.sh
# must pass it at 80 columns and refuse it at 81.
#
# usage: wide-figure.sh columns work-dir sessions-dir reports
# CMAKE names cmake.
set -eu
columns=$1 work=$2 cases=$3 reports=$4
rm -rf "$work"
mkdir -p "$work"
awk -v columns="$columns" '
	edge { while (length($0) < columns) sub(/-\|/, "--|"); edge = 0 }
	/^磁头移动轨迹/ { edge = 1 }
	{ print }' "$reports" >"$work/reports.txt"
cat >"$work/stand-in.sh" <<'SCRIPT'
cat "$1"
read -r choice
awk '/^最终寻道序列为：/ { n++ } n == 4' "$2"
cat "$1"
read -r choice
SCRIPT
exec sh "$(dirname "$0")/terminal.sh" -s "$work/terminal" "$cases" \
    "$work/reports.txt" sh "$work/stand-in.sh" "$cases/menu.txt" \
    "$work/reports.txt"
