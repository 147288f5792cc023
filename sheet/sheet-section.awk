# One problem's parts of a sheet's two pages: ENVIRON["ANSWER"] gets its
# part of answers.html, ENVIRON["QUESTION"] its part of questions.html,
# each one table whose head a page it runs on to repeats.  At the end of
# the answer comes its chart: ENVIRON["CHART"] is "drawn"
# and ENVIRON["FIGURE"] names the piece of HTML that shows it, or
# "undrawn" and ENVIRON["WHY"] says why, or "beyond" for a problem after
# the first ENVIRON["MOST"], whose charts alone the page draws, or "-"
# when there is no gnuplot.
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
# The head of step table j, of the class "steps" and label, with grid
# columns after the three (none: 0) and more cells after the first row's
# three.
function steps_head(j, label, grid, more) {
	return "<table class=\"steps" label "\">\n<caption>" esc(shown(policy[j], heading[j])) " " chinese[policy[j]] "：" esc(bare(heading[j])) en(heading_english(bare(heading[j]))) "</caption>\n<colgroup><col class=\"track\"><col class=\"distance\"><col class=\"note\">" (grid ? "<col class=\"grid\" span=\"" grid "\">" : "") "</colgroup>\n<thead><tr><th>被访问的下一个磁道号" en("next track") "</th><th>移动距离（磁道数）" en("distance (tracks)") "</th><th>说明" en("note") "</th>" (more == "" ? "</tr>" : more "</tr>") "</thead>\n<tbody>"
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
# The ticks of a problem's grid, across: its tracks in order, the edges,
# the start and the requests, where they are few enough to name each;
# else the disk in ten equal parts.  Sets tick[1..n] and returns n.
function ticks(   n, i, j, t, last, seen, k) {
	last = fact["tracks"] - 1
	n = 0
	k = split("0," fact["start"] "," fact["requests"] "," last, t, ",")
	for (i = 1; i <= k; i++)
		if (!((t[i] + 0) in seen)) {
			seen[t[i] + 0] = 1
			tick[++n] = t[i] + 0
		}
	if (n > 13) {
		for (i = 0; i <= 10; i++)
			tick[i + 1] = int(last * i / 10 + 0.5)
		return 11
	}
	for (i = 2; i <= n; i++)
		for (j = i; j > 1 && tick[j - 1] > tick[j]; j--) {
			k = tick[j]
			tick[j] = tick[j - 1]
			tick[j - 1] = k
		}
	return n
}
# Empty cells of the grid, one for each tick.
function cells(   i, s) {
	s = ""
	for (i = 1; i <= grid; i++)
		s = s "<td class=\"grid\"></td>"
	return s
}
END {
	# A problem is one table, so that a page it runs on to repeats its
	# head: "题目 N（续）", which the problem's own heading covers on the
	# page where it begins.
	both("<section class=\"problem\">")
	both("<table class=\"problem\"><thead><tr><th>题目 " fact["number"] "（续）" en("Problem " fact["number"] ", continued") "</th></tr></thead><tbody><tr><td>")
	both("<div class=\"head\">")
	both("<h2>题目 " fact["number"] "：" esc(fact["name"]) en("Problem " fact["number"]) "</h2>")
	if (statement != "")
		both("<p class=\"statement\">" esc(statement) "</p>")
	both("<table class=\"conditions\">")
	print "<caption>本程序按以下条件构建" en("The program was built for") "</caption>" >answer
	print "<caption>条件" en("Conditions") "</caption>" >question
	# A queue may break after any of its commas.
	for (j = 1; j <= banners; j++) {
		value = esc(banner_value[j])
		gsub(/,/, ",<wbr>", value)
		both("<tr><th>" esc(banner_label[j]) en(label_english[banner_label[j]]) "</th><td>" value en(value_english(banner_value[j])) "</td></tr>")
	}
	both("</table>")
	both("</div>")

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
	grid = ticks()
	axis = ""
	for (i = 1; i <= grid; i++)
		axis = axis "<th class=\"tick\">" tick[i] "</th>"
	for (j = 1; j <= p; j++) {
		print steps_head(j, "", 0, "") >answer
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
		print "<tr class=\"total\"><th colspan=\"3\">寻道总长度" en("total seek length") " <span class=\"figure\">" total[j] "</span></th></tr>" >answer
		print "<tr class=\"total\"><th colspan=\"3\">平均寻道长度" en("average seek length") " <span class=\"figure\">" average[j] "</span></th></tr>" >answer
		print "</tbody>\n</table>" >answer

		# The question's table: a row for each request, and for SCAN and
		# C-SCAN two more, for the edges they may visit; under it the
		# grid to draw the head's movement on, tracks across, a row for
		# the start and one for each step.
		print "<div class=\"policy\">" >question
		print steps_head(j, " blank", 0, "") >question
		blank = requests + (policy[j] ~ /SCAN/ ? 2 : 0)
		for (i = 1; i <= blank; i++)
			print "<tr><td></td><td></td><td></td></tr>" >question
		print "<tr><th>寻道总长度" en("total seek length") "</th><td></td><td></td></tr>" >question
		print "<tr><th>平均寻道长度" en("average seek length") "</th><td></td><td></td></tr>" >question
		print "</tbody>\n</table>" >question
		print "<table class=\"grid\">\n<caption>磁头移动" en("head movement") "</caption>\n<thead><tr class=\"ticks\"><th class=\"step\">磁道" en("track") "</th>" axis "</tr></thead>\n<tbody>" >question
		print "<tr><th class=\"step\">起始" en("start") "</th>" cells() "</tr>" >question
		for (i = 1; i <= blank; i++)
			print "<tr><th class=\"step\">" i "</th>" cells() "</tr>" >question
		print "</tbody>\n</table>" >question
		print "</div>" >question
	}
	both("</div>")
	if (ENVIRON["CHART"] == "drawn")
		while ((getline line <ENVIRON["FIGURE"]) > 0)
			print line >answer
	else if (ENVIRON["CHART"] == "undrawn")
		print "<p class=\"no-chart\">未画图：路线太长，图中写不下。<span class=\"en\" lang=\"en\">No chart: " esc(ENVIRON["WHY"]) ".</span></p>" >answer
	else if (ENVIRON["CHART"] == "beyond")
		print "<p class=\"no-chart\">未画图：本页只画前 " (ENVIRON["MOST"] + 0) " 题的图；本题的图可由 sheet/chart.sh -r 从构建目录中 sheet/" fact["number"] "/ 下的 answer.records 画出。<span class=\"en\" lang=\"en\">No chart: the page draws the charts of the first " (ENVIRON["MOST"] + 0) " problems; sheet/chart.sh -r draws this one from its answer.records, in sheet/" fact["number"] "/ of the build folder.</span></p>" >answer
	else
		print "<p class=\"no-chart\">未画图：构建时没有找到 gnuplot。<span class=\"en\" lang=\"en\">No chart: gnuplot was not found when the build was configured.</span></p>" >answer

	both("</td></tr></tbody></table>")
	both("</section>")
	if (close(answer) || close(question)) {
		print "sheet-section.awk: cannot write the pages' parts" >"/dev/stderr"
		exit 1
	}
}
