# One problem's parts of a sheet's two pages: ENVIRON["ANSWER"] gets its
# part of answers.html, ENVIRON["QUESTION"] its part of questions.html.
# At the end of the answer comes its chart: ENVIRON["CHART"] is "drawn"
# and ENVIRON["FIGURE"] names the piece of HTML that shows it, or
# "undrawn" and ENVIRON["WHY"] says why, or "-" when there is no gnuplot.
#
#   CHART=… ANSWER=f QUESTION=f LC_ALL=C awk -f sheet-html.awk \
#       -f sheet-section.awk source-facts.txt problem records
#
# source-facts.txt, the build's (cmake/Source.cmake), gives the labels of
# the problem's lines and the words of the options, each in the
# program's Chinese with its English; problem is the problem's facts
# (lines "key<TAB>value"); records the program's answer as
# sheet/report.awk writes it (its header describes the records).
# Every text from the sheet or the program is HTML-escaped here.

function both(s) {
	print s >answer
	print s >question
}
# The English of a value the program writes in its statement of the
# problem: a phrase of an option's word, with the track of an edge in
# front where it has one; the disk; "" for a number or a queue, which
# need none.
function value_english(s,   n, tracks, last) {
	if (s in phrase_english)
		return phrase_english[s]
	if (match(s, /^[0-9]+/)) {
		n = substr(s, 1, RLENGTH)
		if (substr(s, RLENGTH + 1) in phrase_english) {
			s = phrase_english[substr(s, RLENGTH + 1)]
			gsub(/\{ahead\}|\{behind\}/, n, s)
			return s
		}
	}
	if (s ~ /^[0-9]+ 个磁道（0～[0-9]+ 号）$/) {
		tracks = s
		sub(/ .*/, "", tracks)
		last = s
		sub(/^.*（0～/, "", last)
		sub(/ 号）$/, "", last)
		return tracks " tracks, 0 to " last
	}
	return ""
}
# A step table's heading without the word LOOK or C-LOOK in front, which
# the table's title says: "从 n 号磁道开始[，向 way]".
function bare(s) {
	if (index(s, "C-LOOK，") == 1)
		return substr(s, length("C-LOOK，") + 1)
	if (index(s, "LOOK，") == 1)
		return substr(s, length("LOOK，") + 1)
	return s
}
# The English of a heading without LOOK: "from track n[, way]".
function heading_english(s,   out, n) {
	if (!match(s, /^从 [0-9]+ 号磁道开始/))
		return ""
	n = substr(s, length("从 ") + 1)
	sub(/ .*/, "", n)
	out = "from track " n
	s = substr(s, RLENGTH + 1)
	if (s == "")
		return out
	if (index(s, "，向") != 1 || !(substr(s, length("，向") + 1) in phrase_english))
		return ""
	return out ", " phrase_english[substr(s, length("，向") + 1)]
}
# What a step table shows for its policy: LOOK and C-LOOK where the
# heading says the sweeps turn at the last request.
function shown(policy, text) {
	if (index(text, "C-LOOK，") == 1)
		return "C-LOOK"
	if (index(text, "LOOK，") == 1)
		return "LOOK"
	return policy
}
function steps_head(j, label) {
	return "<table class=\"steps" label "\">\n<caption>" esc(shown(policy[j], heading[j])) " " chinese[policy[j]] "：" esc(bare(heading[j])) en(heading_english(bare(heading[j]))) "</caption>\n<thead><tr><th>被访问的下一个磁道号" en("next track") "</th><th>移动距离（磁道数）" en("distance (tracks)") "</th><th>说明" en("note") "</th></tr></thead>\n<tbody>"
}
BEGIN {
	FS = "\t"
	answer = ENVIRON["ANSWER"]
	question = ENVIRON["QUESTION"]
	split("FIFO SSTF SCAN C_SCAN", labels, " ")
	split("先来先服务 最短寻道时间优先 扫描算法 循环扫描算法", words, " ")
	split("first in, first out|shortest seek time first|scan, the elevator|circular scan", english_words, "|")
	for (j = 1; j <= 4; j++) {
		chinese[labels[j]] = words[j]
		english[labels[j]] = english_words[j]
	}
	english["LOOK"] = "look, the elevator turning at the last request"
	english["C-LOOK"] = "circular look, from the last request to the farthest one"
	# The marks of a step, as the program writes them after its distance.
	mark_chinese["edge"] = "（磁盘边缘）"
	mark_english["edge"] = "the edge of the disk"
	mark_chinese["return-uncounted"] = "（返回，不计入）"
	mark_english["return-uncounted"] = "return, not counted"
	mark_chinese["return-counted"] = "（返回，计入）"
	mark_english["return-counted"] = "return, counted"
}
FNR == 1 { file++ }
file == 1 && $1 == "label" { label_english[$3] = $4; next }
file == 1 && $1 == "word" { phrase_english[$4] = $5; next }
file == 1 { next }
file == 2 {
	key = $1
	value = substr($0, length(key) + 2)
	if (key == "statement")
		statement = statement (statement == "" ? "" : "\n") value
	else
		fact[key] = value
	next
}
# The statement's first line, "本程序按以下条件构建：", is its caption,
# not a condition: a banner record with no value.
file == 3 && $1 == "banner" && $3 == "" { next }
file == 3 && $1 == "banner" {
	banners++
	banner_label[banners] = $2
	banner_value[banners] = $3
	next
}
file == 3 && $1 == "report" {
	p++
	policy[p] = $2
	route[p] = $3
	total[p] = $4
	average[p] = $5
	next
}
file == 3 && $1 == "heading" { heading[p] = $3; next }
file == 3 && $1 == "step" {
	rows[p] = $3
	track[p, $3] = $4
	distance[p, $3] = $5
	marks[p, $3] = $6
	next
}
END {
	both("<section class=\"problem\">")
	both("<h2>题目 " fact["number"] "：" esc(fact["name"]) en("Problem " fact["number"]) "</h2>")
	if (statement != "")
		both("<p class=\"statement\">" esc(statement) "</p>")
	# On the answer page the chart stands beside the conditions.
	print "<div class=\"top\">" >answer
	both("<table class=\"conditions\">")
	both("<caption>本程序按以下条件构建" en("The program was built for") "</caption>")
	for (j = 1; j <= banners; j++)
		both("<tr><th>" esc(banner_label[j]) en(label_english[banner_label[j]]) "</th><td>" esc(banner_value[j]) en(value_english(banner_value[j])) "</td></tr>")
	both("</table>")
	if (ENVIRON["CHART"] == "drawn")
		while ((getline line <ENVIRON["FIGURE"]) > 0)
			print line >answer
	else if (ENVIRON["CHART"] == "undrawn")
		print "<p class=\"no-chart\">未画图：路线太长，图中写不下。<span class=\"en\" lang=\"en\">No chart: " esc(ENVIRON["WHY"]) ".</span></p>" >answer
	else
		print "<p class=\"no-chart\">未画图：构建时没有找到 gnuplot。<span class=\"en\" lang=\"en\">No chart: gnuplot was not found when the build was configured.</span></p>" >answer
	print "</div>" >answer

	print "<table class=\"summary\">" >answer
	print "<caption>四种算法" en("The four policies") "</caption>" >answer
	print "<thead><tr><th>算法" en("policy") "</th><th>寻道总长度" en("total") "</th><th>平均寻道距离" en("average") "</th><th>最终寻道序列" en("service order") "</th></tr></thead>" >answer
	print "<tbody>" >answer
	for (j = 1; j <= p; j++) {
		name = shown(policy[j], heading[j])
		line = route[j]
		gsub(/,/, ", ", line)
		print "<tr><th>" esc(name) " " chinese[policy[j]] en(english[name]) "</th><td class=\"number\">" total[j] "</td><td class=\"number\">" average[j] "</td><td>" esc(line) "</td></tr>" >answer
	}
	print "</tbody></table>" >answer

	both("<div class=\"steps\">")
	requests = split(fact["requests"], queue, ",")
	for (j = 1; j <= p; j++) {
		print steps_head(j, "") >answer
		for (i = 1; i <= rows[j]; i++) {
			note = ""
			note_english = ""
			n = split(marks[j, i], mark, ",")
			for (k = 1; k <= n; k++) {
				note = note mark_chinese[mark[k]]
				note_english = note_english (k > 1 ? ", " : "") mark_english[mark[k]]
			}
			print "<tr><td class=\"number\">" track[j, i] "</td><td class=\"number\">" distance[j, i] "</td><td>" note en(note_english) "</td></tr>" >answer
		}
		print "<tr><th>寻道总长度" en("total seek length") "</th><td class=\"number\">" total[j] "</td><td></td></tr>" >answer
		print "<tr><th>平均寻道长度" en("average seek length") "</th><td class=\"number\">" average[j] "</td><td></td></tr>" >answer
		print "</tbody>\n</table>" >answer

		# The question's table: a row for each request, and for SCAN and
		# C-SCAN two more, for the edges they may visit.
		print steps_head(j, " blank") >question
		blank = requests + (policy[j] ~ /SCAN/ ? 2 : 0)
		for (i = 1; i <= blank; i++)
			print "<tr><td></td><td></td><td></td></tr>" >question
		print "<tr><th>寻道总长度" en("total seek length") "</th><td></td><td></td></tr>" >question
		print "<tr><th>平均寻道长度" en("average seek length") "</th><td></td><td></td></tr>" >question
		print "</tbody>\n</table>" >question
	}
	both("</div>")
	both("</section>")
	if (close(answer) || close(question)) {
		print "sheet-section.awk: cannot write the pages' parts" >"/dev/stderr"
		exit 1
	}
}
