# Puts a sheet's verdicts on the book's answers into its answer page: a
# table of every printed figure and its verdict before the first problem,
# and each problem's verdicts at the end of its part.  The first input
# is verdicts.tsv (book-run.cmake), the second the page as
# sheet-page.sh writes it, whose parts are its sections in the sheet's
# order; the page comes out on standard output.
#
#   LC_ALL=C awk -f sheet-html.awk -f book-html.awk verdicts.tsv answers.html

# The words "中文 / English" as the pages write them.
function both(s,    at) {
	at = index(s, " / ")
	if (at == 0)
		return esc(s)
	return esc(substr(s, 1, at - 1)) en(substr(s, at + 3))
}
function summary(    k) {
	print "<section class=\"book\">"
	print "<table class=\"summary book\"><caption>教材的答案一览" en("The book's answers at a glance") "</caption>"
	print "<thead><tr><th>题目" en("Problem") "</th><th>教材的答案" en("The book's answer") "</th><th>结论" en("Verdict") "</th></tr></thead><tbody>"
	for (k = 1; k <= count; k++)
		printf "<tr><th>%s</th><td>%s</td><td>%s</td></tr>\n", esc(name[k]), esc(word[k]), both(verdict[k]) short[k]
	print "</tbody></table>"
	print "</section>"
}
function verdicts(n,    k, any) {
	for (k = 1; k <= count; k++) {
		if (number[k] != n)
			continue
		if (!any)
			print "<table class=\"summary book\"><caption>教材的答案" en("The book's answers") "</caption><tbody>"
		any = 1
		printf "<tr><th>%s</th><td>%s：%s</td></tr>\n", esc(word[k]), both(verdict[k]), esc(detail[k])
	}
	if (any)
		print "</tbody></table>"
}
BEGIN { FS = "\t" }
FNR == NR {
	count++
	number[count] = $1
	name[count] = $2
	word[count] = $3
	kind[count] = $4
	verdict[count] = $5
	detail[count] = $6
	# The changes alone, for the table: what stands before each route,
	# and how an average was cut or divided;
	# or, where none gives the figure, the program's own.
	short[count] = ""
	if ($4 == "another") {
		n = split($6, pieces, "；或 / or ")
		for (j = 1; j <= n; j++) {
			at = index(pieces[j], "：")
			short[count] = short[count] (j > 1 ? "；或" en("or") " " : "：") esc(substr(pieces[j], 1, at - 1))
		}
	}
	if ($7 != "")
		short[count] = short[count] "（" both($7) "）"
	if ($4 == "none") {
		s = $6
		sub(/；教材 \/ the book：.*/, "", s)
		sub(/.* = /, "", s)
		short[count] = "（本程序" en("the program") "：" esc(s) "）"
	}
	next
}
/^<section class="problem">/ {
	if (!started)
		summary()
	started = 1
	part++
}
/^<\/section>/ && started {
	verdicts(part)
}
{ print }
