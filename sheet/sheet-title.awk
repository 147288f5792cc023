# The head of a sheet's page, after its title: what the sheet is and how
# many problems it has; on the answers, why no problem has a chart, where
# that is so; and, on screen only, how to print the page without the
# file's path.  ENVIRON["KIND"] is answers or questions; the input the
# sheet's facts (lines "key<TAB>value": sheet, count, note).
#
#   KIND=answers LC_ALL=C awk -F '\t' -f sheet-html.awk -f sheet-title.awk facts
{ fact[$1] = substr($0, length($1) + 2) }
END {
	n = fact["count"]
	if (ENVIRON["KIND"] == "answers") {
		what = n == 1 ? "1 problem, answered" : n " problems, each answered"
		printf "<p>习题单 <span class=\"en\" lang=\"en\">Sheet</span> %s：共 %d 题，每题由程序按题目条件构建一次后答出（选择 1、2、3、4）。<span class=\"en\" lang=\"en\">%s by a build of the program for it (selections 1, 2, 3 and 4).</span></p>\n", esc(fact["sheet"]), n, what
		if (fact["note"] != "-")
			printf "<p class=\"no-chart\">本页没有图。<span class=\"en\" lang=\"en\">%s</span></p>\n", esc(fact["note"])
	} else {
		what = n == 1 ? "1 problem" : n " problems"
		printf "<p>习题单 <span class=\"en\" lang=\"en\">Sheet</span> %s：共 %d 题。请按每题的条件，填写四种算法的寻道表。<span class=\"en\" lang=\"en\">%s: fill in the table of steps of each policy, under the problem's conditions.</span></p>\n", esc(fact["sheet"]), n, what
	}
	print "<p class=\"screen\">打印前请在打印对话框中关闭“页眉和页脚”，以免印出本文件的路径。<span class=\"en\" lang=\"en\">Before printing, turn off “Headers and footers” in the print dialog, so that the file’s path is not printed.</span></p>"
}
