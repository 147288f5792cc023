# Writes the records of sheet/report.awk back in the program's layout,
# as the program prints what they come from: the statement and its empty
# line, each report's two lines, its step table, its figure, and the empty
# line after it.  The one writer of that layout in the tests, which the
# reader's test holds to every problem's reports, byte for byte.
#
#   LC_ALL=C awk -f report-layout.awk [records]

BEGIN { FS = "\t" }
function end_steps() {
	if (in_steps)
		printf "          寻道总长度%20d\n        平均寻道长度%20s\n", total, average
	in_steps = 0
}
function end_report() {
	end_steps()
	if (in_report)
		printf "\n"
	in_report = 0
}
$1 != "banner" && in_banner { printf "\n"; in_banner = 0 }
$1 != "step" { end_steps() }
$1 == "banner" { printf "%s：%s\n", $2, $3; in_banner = 1 }
$1 == "report" {
	end_report()
	n = split($3, track, ",")
	printf "最终寻道序列为："
	for (i = 1; i <= n; i++)
		printf($2 ~ /^(FIFO|SSTF)$/ ? "%s%d " : "%s%d", i > 1 ? "," : "", track[i])
	printf "\n%s 寻道总长度为%d,平均寻道距离为%s\n", $2, $4, $5
	total = $4; average = $5; in_report = 1
}
$1 == "heading" { printf "（%s）\n被访问的下一个磁道号  移动距离（磁道数）\n", $3 }
$1 == "step" {
	printf "%20d%20d", $4, $5
	n = split($6, mark, ",")
	for (i = 1; i <= n; i++)
		printf "%s", mark[i] == "edge" ? "（磁盘边缘）" : mark[i] == "return-uncounted" ? "（返回，不计入）" : mark[i] == "return-counted" ? "（返回，计入）" : "{" mark[i] "}"
	printf "\n"
	in_steps = 1
}
$1 == "figure" { printf "%s\n", $3 }
END { if (in_banner) printf "\n"; end_report() }
