# The head of a sheet's page: its <title> on the first line; then the
# sheet's title, the page's kind, what the sheet is and how many problems
# it has, and the program, its version and the date that answered it; on
# the questions, the fields of the student's name, number and date; on
# the answers, why no problem has a chart, where that is so; and, on
# screen only, how to print the page without the file's path.
# ENVIRON["KIND"] is answers or questions, ENVIRON["DATE"] the date of
# answering; the input the sheet's facts (lines "key<TAB>value": sheet,
# title, count, note, program, version).
#
#   KIND=answers DATE=2027-01-03 LC_ALL=C awk -F '\t' -f sheet-html.awk \
#       -f sheet-title.awk facts
{ fact[$1] = substr($0, length($1) + 2) }
END {
	n = fact["count"]
	made = esc(fact["program"] " " fact["version"])
	kind = ENVIRON["KIND"] == "answers" ? "磁盘调度习题答案" : "磁盘调度习题"
	printf "<title>%s：%s</title>\n", esc(fact["title"]), kind
	printf "<h1>%s</h1>\n", esc(fact["title"])
	if (ENVIRON["KIND"] == "answers") {
		print "<p class=\"kind\">磁盘调度习题答案 <span class=\"en\" lang=\"en\">Answers to the disk-scheduling problems</span></p>"
		what = n == 1 ? "1 problem, answered" : n " problems, each answered"
		printf "<p class=\"sheet\">习题单 <span class=\"en\" lang=\"en\">Sheet</span> %s：共 %d 题，每题由程序按题目条件构建一次后答出（选择 1、2、3、4）。<span class=\"en\" lang=\"en\">%s by a build of the program for it (selections 1, 2, 3 and 4).</span></p>\n", esc(fact["sheet"]), n, what
		printf "<p class=\"made\">答题程序 %s，答题日期 %s。<span class=\"en\" lang=\"en\">Answered by %s on %s.</span></p>\n", made, esc(ENVIRON["DATE"]), made, esc(ENVIRON["DATE"])
		if (fact["note"] != "-")
			printf "<p class=\"no-chart\">本页没有图。<span class=\"en\" lang=\"en\">%s</span></p>\n", esc(fact["note"])
	} else {
		print "<p class=\"kind\">磁盘调度习题 <span class=\"en\" lang=\"en\">Disk-scheduling problems</span></p>"
		print "<table class=\"student\"><tr><th>姓名 <span class=\"en\" lang=\"en\">Name</span></th><td></td><th>学号 <span class=\"en\" lang=\"en\">Student number</span></th><td></td><th>日期 <span class=\"en\" lang=\"en\">Date</span></th><td></td></tr></table>"
		what = n == 1 ? "1 problem" : n " problems"
		printf "<p class=\"sheet\">习题单 <span class=\"en\" lang=\"en\">Sheet</span> %s：共 %d 题。请按每题的条件，填写四种算法的寻道表，并在格中画出磁头的移动。<span class=\"en\" lang=\"en\">%s: fill in the table of steps of each policy, under the problem's conditions, and draw the head's movement in the grid.</span></p>\n", esc(fact["sheet"]), n, what
		printf "<p class=\"made\">出题程序 %s，日期 %s。<span class=\"en\" lang=\"en\">Set by %s on %s.</span></p>\n", made, esc(ENVIRON["DATE"]), made, esc(ENVIRON["DATE"])
	}
	print "<p class=\"screen\">打印前请在打印对话框中关闭“页眉和页脚”，以免印出本文件的路径。<span class=\"en\" lang=\"en\">Before printing, turn off “Headers and footers” in the print dialog, so that the file’s path is not printed.</span></p>"
}
