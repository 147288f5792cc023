#!/bin/sh
# The file a DISK_SHEET names is the file read, as the system reads it
# (a link followed before the ".." after it, in a folder whose name holds
# an open bracket too): each case configures a build with DISK_SHEET as
# given, from a folder that holds the sheet meant and others that a path
# read as mere text would name, each with a count of problems of its
# own; the configure step must say it read the sheet meant (resolved,
# with its count), and the pages must name that file.  A value that CMake takes for false
# ("no", "0", "OFF", ...) is a file's name like any.
#
# usage: sheet-paths.sh work cmake source generator compiler
set -u
work=$1 cmake=$2 source=$3 generator=$4 compiler=$5
rm -rf "$work" && mkdir -p "$work/run/hw" "$work/elsewhere/inner" || exit 1
work=$(cd "$work" && pwd -P)
failed=0

# sheet file count: a sheet of count problems.
sheet() {
	i=0
	while [ $i -lt "$2" ]; do
		i=$((i + 1))
		printf 'p%d\n' $i
	done >"$1"
}
run=$work/run
sheet "$work/elsewhere/s.txt" 2
sheet "$run/s.txt" 1
ln -s ../elsewhere/inner "$run/week"
mkdir -p "$run/作业[2"
ln -s ../../elsewhere/inner "$run/作业[2/week"
sheet "$run/hw\\s.txt" 3
sheet "$run/hw/s.txt" 1
sheet "$run/week3.txt" 4
ln -s week3.txt "$run/current.txt"
for name in no 0 N OFF x-NOTFOUND; do
	sheet "$run/$name" 5
done

# case | DISK_SHEET as given | the file read | its problems
cases='
link-then-dot-dot | week/../s.txt | elsewhere/s.txt | 2
link-in-a-bracket | 作业[2/week/../s.txt | elsewhere/s.txt | 2
backslash-in-name | hw\s.txt | run/hw\s.txt | 3
link-to-a-file | current.txt | run/current.txt | 4
absolute | @/run/s.txt | run/s.txt | 1
false-no | no | run/no | 5
false-0 | 0 | run/0 | 5
false-n | N | run/N | 5
false-off | OFF | run/OFF | 5
false-notfound | x-NOTFOUND | run/x-NOTFOUND | 5
'
count=0
printf '%s\n' "$cases" >"$work/cases.txt"
while IFS='|' read -r name given read_file problems; do
	name=$(printf '%s' "$name" | sed 's/^ *//; s/ *$//')
	[ -n "$name" ] || continue
	count=$((count + 1))
	given=$(printf '%s' "$given" | sed 's/^ *//; s/ *$//')
	read_file=$(printf '%s' "$read_file" | sed 's/^ *//; s/ *$//')
	problems=$(printf '%s' "$problems" | sed 's/^ *//; s/ *$//')
	case $given in @*) given=$work${given#@} ;; esac
	build=$work/build-$name
	if ! (cd "$run" && "$cmake" -S "$source" -B "$build" -G "$generator" \
	    -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF \
	    -DDISK_SHEET="$given") >"$work/$name.log" 2>&1; then
		echo "sheet-paths $name: DISK_SHEET=$given: the configure step failed:"
		cat "$work/$name.log"
		failed=1
		continue
	fi
	noun=problems
	[ "$problems" -ne 1 ] || noun=problem
	said="-- DISK_SHEET: $work/$read_file, $problems $noun"
	if ! grep -qxF -e "$said" "$work/$name.log"; then
		echo "sheet-paths $name: DISK_SHEET=$given: the configure step does not say '$said':"
		grep DISK_SHEET "$work/$name.log"
		failed=1
	fi
	shown=$(sed -n 's/^sheet	//p' "$build/sheet/sheet.txt")
	if [ "$shown" != "${read_file##*/}" ]; then
		echo "sheet-paths $name: DISK_SHEET=$given: the pages name the sheet '$shown', not '${read_file##*/}'"
		failed=1
	fi
done <"$work/cases.txt"
[ $count -gt 0 ] || { echo "sheet-paths: no cases"; failed=1; }
[ $failed -eq 0 ] && echo "sheet-paths: $count cases: ok"
exit $failed
