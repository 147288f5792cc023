# Reads what the program writes and gives it back as data: the one reader
# of the program's reports, for the chart, the sheet, the pages' check and
# the tests alike.
#
#   LC_ALL=C awk -f sheet/report.awk [file]
#
# Input: the program's standard output, UTF-8, with LF or CRLF line ends,
# with or without its menus and prompts (a session's whole output, or its
# reports alone, as a problem's expected reports are kept).
#
# Output: one record a line, its fields separated by a tab, in the order
# in which the program printed what they come from:
#
#   banner  <label>  <value>
#       a line of the statement of the problem printed before the first
#       menu (a build with DISK_STEPS=on), split at its first full-width
#       colon "："; the value is empty where the colon ends the line.
#   report  <policy>  <route>  <total>  <average>
#       a report: the policy as its totals line names it (FIFO, SSTF,
#       SCAN, C_SCAN), the tracks in the order served, joined by "," with
#       no blanks, the total seek length and the average as printed.
#   heading  <policy>  <text>
#       the heading line of the report's step table, its outer brackets
#       "（" and "）" removed.
#   step  <policy>  <n>  <track>  <distance>  <marks>
#       row n (from 1) of the step table: the track reached, the tracks
#       moved, and its marks joined by ",", empty when none: edge (the
#       move ends on an edge of the disk), return-uncounted (a return
#       that the total leaves out), return-counted (a return that it
#       counts).
#   figure  <policy>  <line>
#       each line of the head-movement figure that follows the step
#       table, as printed: the first starts with "磁头移动轨迹", the others
#       are ASCII, at most 80 columns.
#
# On input it does not know (a line out of place, a route without its
# totals line, a step table that disagrees with its report, text that is
# not UTF-8, such as a GBK build's), it writes nothing on standard output,
# one line "error<TAB><message>" on standard error, and exits with status
# 1.  Menus, prompts and the message for a bad selection give no record.

function fail(why) {
	if (!failed)
		printf "error\tline %d: %s\n", FNR, why >"/dev/stderr"
	failed = 1
	exit 1
}
# The line as a message shows it: control characters named, never sent
# to the terminal.
function shown(s) {
	gsub(/\r/, "<CR>", s)
	gsub(/\t/, "<TAB>", s)
	gsub(/[\001-\037\177]/, "?", s)
	return s
}
function rows(n) {
	return n == 1 ? "1 row" : n " rows"
}
function emit(record) {
	records[++count] = record
}
# Whether the line is ASCII and well-formed UTF-8, ignoring overlong forms.
function utf8(s) {
	gsub(/[\302-\337][\200-\277]|[\340-\357][\200-\277][\200-\277]|[\360-\364][\200-\277][\200-\277][\200-\277]/, "", s)
	return s !~ /[\200-\377]/
}
function gbk(s) {
	gsub(/[\201-\376][\100-\176\200-\376]/, "", s)
	return s !~ /[\200-\377]/
}
# The menu: its rules of dashes and its numbered choices.
function menu_line(s) {
	return index(s, "——") == 1 || s ~ /^\[[0-9]\] /
}
BEGIN {
	tab = "\t"
	route_mark = "最终寻道序列为："
	prompt = "请输入您的操作："
	totals_mark = " 寻道总长度为"
	average_mark = ",平均寻道距离为"
	figure_mark = "磁头移动轨迹"
	colon = "："
	opening = "（"
	closing = "）"
	# Where the reader is: before the first menu or report (the
	# statement), after a route line (its totals line next), after a
	# totals line (an empty line or a step table's heading), on the step
	# table's column titles, its rows, its average, the figure; or
	# between reports.
	state = "statement"
}
{
	sub(/\r$/, "")
	if (!utf8($0)) {
		if (gbk($0))
			fail("the text is GBK, not UTF-8 (a build with DISK_ENCODING=GBK): give the output of a UTF-8 build")
		fail("the text is not UTF-8, nor GBK")
	}
	line = $0
	if (index(line, prompt) == 1) {
		line = substr(line, length(prompt) + 1)
		if (state != "statement" && state != "between")
			fail("a prompt inside a report")
		state = "between"
		# What follows a prompt on its line, other than a report, is the
		# program's answer to a selection it cannot take.
		if (line == "" || index(line, route_mark) != 1)
			next
	}
	if (state == "route") {
		policy = line
		sub(/ .*/, "", policy)
		figures = substr(line, length(policy) + 1)
		if (policy !~ /^(FIFO|SSTF|SCAN|C_SCAN)$/ || index(figures, totals_mark) != 1)
			fail("a route line not followed by its totals line (\"FIFO 寻道总长度为…\")")
		figures = substr(figures, length(totals_mark) + 1)
		at = index(figures, average_mark)
		total = substr(figures, 1, at - 1)
		average = substr(figures, at + length(average_mark))
		if (at == 0 || total !~ /^[0-9]+$/ || average !~ /^[0-9]+\.[0-9][0-9]$/)
			fail("a totals line whose figures are not a total and an average: " shown(line))
		if ((policy ~ /^(FIFO|SSTF)$/) != spaced)
			fail(policy "'s route is not in its style: FIFO and SSTF put a blank after each track, SCAN and C_SCAN none")
		emit("report" tab policy tab route tab total tab average)
		state = "totals"
		next
	}
	if (state == "heading") {
		if (line == "" || line ~ /[0-9]/)
			fail("a step table without its column titles")
		state = "rows"
		n = 0
		next
	}
	if (state == "rows") {
		if (line ~ /^ +[0-9]+ +[0-9]+/) {
			row = line
			sub(/^ +/, "", row)
			track = row
			sub(/ .*/, "", track)
			row = substr(row, length(track) + 1)
			sub(/^ +/, "", row)
			distance = row
			sub(/[^0-9].*/, "", distance)
			row = substr(row, length(distance) + 1)
			marks = ""
			while (row != "") {
				if (index(row, "（磁盘边缘）") == 1)
					mark = "edge"
				else if (index(row, "（返回，不计入）") == 1)
					mark = "return-uncounted"
				else if (index(row, "（返回，计入）") == 1)
					mark = "return-counted"
				else
					fail("a step with a mark it does not know: " shown(line))
				marks = marks (marks == "" ? "" : ",") mark
				row = substr(row, index(row, closing) + length(closing))
			}
			if (++n > visits || track + 0 != visit[n] + 0)
				fail(sprintf("step %d reaches track %s, where the route of %s has %s", n, track, policy, n > visits ? "no more tracks" : visit[n]))
			emit("step" tab policy tab n tab track + 0 tab distance + 0 tab marks)
			next
		}
		if (n != visits)
			fail(sprintf("the step table of %s has %s for a route of %d tracks", policy, rows(n), visits))
		if (line !~ /^ *[^ 0-9]+ +[0-9]+$/ || $NF != total)
			fail(sprintf("the step table's total is not %s's, %d: %s", policy, total, shown(line)))
		state = "average"
		next
	}
	if (state == "average") {
		if (line !~ /^ *[^ 0-9]+ +[0-9]+\.[0-9][0-9]$/ || $NF != average)
			fail(sprintf("the step table's average is not %s's, %s: %s", policy, average, shown(line)))
		state = "after-steps"
		next
	}
	if (state == "figure") {
		if (line == "") {
			state = "between"
			next
		}
		if (line ~ /[^ -~]/)
			fail("a line of the head-movement figure that is not printable ASCII: " shown(line))
		if (length(line) > 80)
			fail("a line of the head-movement figure wider than 80 columns")
		emit("figure" tab policy tab line)
		next
	}
	if (state == "after-steps" && index(line, figure_mark) == 1) {
		emit("figure" tab policy tab line)
		state = "figure"
		next
	}
	if (state == "totals" && index(line, opening) == 1) {
		if (substr(line, length(line) - length(closing) + 1) != closing)
			fail("a step table's heading that is not in brackets: " shown(line))
		emit("heading" tab policy tab substr(line, length(opening) + 1, length(line) - length(opening) - length(closing)))
		state = "heading"
		next
	}
	if (index(line, route_mark) == 1) {
		if (state != "statement" && state != "between")
			fail("a route line inside a report")
		route = substr(line, length(route_mark) + 1)
		# FIFO and SSTF put a blank after each track, SCAN and C_SCAN none.
		if (route !~ /^[0-9]+(,[0-9]+)*$/ && route !~ /^[0-9]+ (,[0-9]+ )*$/)
			fail("a route that is not tracks separated by commas: " shown(line))
		spaced = index(route, " ") > 0
		gsub(/ /, "", route)
		visits = split(route, visit, ",")
		state = "route"
		next
	}
	if (line == "") {
		if (state == "statement" && seen_statement)
			state = "between"
		else if (state == "totals" || state == "after-steps")
			state = "between"
		else if (state != "statement" && state != "between")
			fail("an empty line inside a report")
		next
	}
	if (menu_line(line)) {
		if (state != "statement" && state != "between")
			fail("a menu inside a report")
		state = "between"
		next
	}
	if (state == "statement") {
		at = index(line, colon)
		if (at == 0)
			fail("a line before the first menu that is no statement \"label：value\": " shown(line))
		emit("banner" tab substr(line, 1, at - 1) tab substr(line, at + length(colon)))
		seen_statement = 1
		next
	}
	fail("a line the program does not write: " shown(line))
}
END {
	if (failed)
		exit 1
	if (state == "route")
		fail("the last route line has no totals line after it")
	if (state == "heading" || state == "rows" || state == "average")
		fail("the output ends inside a step table")
	for (i = 1; i <= count; i++)
		print records[i]
}
