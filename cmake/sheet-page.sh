#!/bin/sh
# The answer page of a sheet of problems, in Chinese with English beside
# it, to read in a browser or print on A4: no script, nothing fetched,
# each chart inline as a PNG.
#
# usage: sheet-page.sh section name answer out work gnuplot command...
#        sheet-page.sh page out sheet note section...
#
# section  writes to out the part of the page for one problem from its
#          answer (the lines sheet-run.cmake writes): the conditions the
#          program says it was built for, a table of the four policies'
#          totals, averages and routes, the four tables of steps, and the
#          chart of the head's movement, which docs/chart.sh draws with
#          gnuplot from the program itself (command, with any emulator in
#          front), in the folder work.  With gnuplot "-", or for a route
#          too long to draw, a line says why there is no chart.
# page     writes to out the whole page: a title that names the sheet's
#          file, the note (unless it is "-": why no problem has a chart),
#          and each problem's part in turn.
# Every text taken from the sheet or the program is HTML-escaped.

set -eu
top=$(cd "$(dirname "$0")/.." && pwd)

# escape text: the text with &, <, > and " written as HTML writes them.
escape() {
	printf '%s' "$1" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'
}

section() {
	name=$1 answer=$2 out=$3 work=$4 gnuplot=$5
	shift 5
	rm -rf "$work" && mkdir -p "$work"
	chart=$work/chart.html
	if [ "$gnuplot" = - ]; then
		printf '<p class="no-chart">未画图：构建时没有找到 gnuplot。<span class="en" lang="en">No chart: gnuplot was not found when the build was configured.</span></p>\n' >"$chart"
	else
		status=0
		GNUPLOT=$gnuplot sh "$top/docs/chart.sh" -f png -o "$work" "$@" 2>"$work/chart.err" || status=$?
		if [ $status -eq 0 ] && [ "$(cut -f 1 "$work/chart.txt")" = undrawn ]; then
			why=$(cut -f 2- "$work/chart.txt")
			printf '<p class="no-chart">未画图：路线太长，图中写不下。<span class="en" lang="en">No chart: %s.</span></p>\n' \
			    "$(escape "$why")" >"$chart"
		elif [ $status -ne 0 ]; then
			echo "$name: docs/chart.sh cannot draw the chart:" >&2
			cat "$work/chart.err" >&2
			exit 1
		else
			{
				printf '<figure class="chart"><img alt="磁头移动轨迹 Head movement: %s" src="data:image/png;base64,' "$(escape "$name")"
				base64 <"$work/head-movement.png" | tr -d '\n'
				printf '"><figcaption>磁头移动轨迹 <span class="en" lang="en">Head movement</span></figcaption></figure>\n'
			} >"$chart"
		fi
	fi
	LC_ALL=C awk -v name="$name" -v chart="$chart" '
	function esc(s) {
		gsub(/&/, "\\&amp;", s)
		gsub(/</, "\\&lt;", s)
		gsub(/>/, "\\&gt;", s)
		gsub(/"/, "\\&quot;", s)
		return s
	}
	function en(s) { return s == "" ? "" : " <span class=\"en\" lang=\"en\">" esc(s) "</span>" }
	# The English of a Chinese phrase of the program, where it is one of
	# those known here; "" for any other.
	function english(s,   n) {
		if (s ~ /^[0-9]+ 个磁道（0～[0-9]+ 号）$/) {
			n = s
			sub(/ .*/, "", n)
			sub(/^.*（0～/, "", s)
			sub(/ 号）$/, "", s)
			return n " tracks, 0 to " s
		}
		if (s ~ /^[0-9]+ 号磁道/) {
			n = s
			sub(/ .*/, "", n)
			sub(/^[0-9]+ 号磁道/, "", s)
			s = "track " n s
		}
		if (s ~ /^（从 [0-9]+ 号磁道开始/) {
			n = s
			sub(/^（从 /, "", n)
			sub(/ .*/, "", n)
			sub(/^（从 [0-9]+ 号磁道开始/, "", s)
			sub(/）$/, "", s)
			s = "from track " n s
		}
		s = phrase(s, "（磁盘边缘）", ", the edge of the disk")
		s = phrase(s, "（磁盘另一端）", ", the other edge")
		s = phrase(s, "（LOOK、C-LOOK）", " (LOOK, C-LOOK)")
		s = phrase(s, "（返回，不计入）", ", return, not counted")
		s = phrase(s, "，向磁道号减小的方向", ", towards lower tracks")
		s = phrase(s, "，向磁道号增大的方向", ", towards higher tracks")
		s = phrase(s, "磁道号减小的方向", "towards lower tracks")
		s = phrase(s, "磁道号增大的方向", "towards higher tracks")
		s = phrase(s, "离起始磁道最近的请求", "the request nearest to the start track")
		s = phrase(s, "最先到达的请求", "the request that arrived first")
		s = phrase(s, "沿磁头移动的方向访问", "the one the head is moving towards")
		s = phrase(s, "访问磁道号小的请求", "the lower track")
		s = phrase(s, "最后一个请求", "the last request")
		s = phrase(s, "另一侧最远的请求", "the farthest request on the other side")
		s = phrase(s, "不计入寻道总长度", "not counted in the total")
		s = phrase(s, "计入寻道总长度", "counted in the total")
		s = phrase(s, "磁盘", "disk")
		s = phrase(s, "请求队列（按到达顺序）", "requests, in order of arrival")
		s = phrase(s, "磁头起始磁道", "start track")
		s = phrase(s, "磁头移动方向", "the head moves")
		s = phrase(s, "SSTF 首先访问", "SSTF serves first")
		s = phrase(s, "SSTF 距离相等时", "SSTF on a tie")
		s = phrase(s, "SCAN 折返、C-SCAN 返回处", "SCAN turns, C-SCAN returns at")
		s = phrase(s, "C-SCAN 跳到", "C-SCAN jumps to")
		s = phrase(s, "C-SCAN 的返回", "C-SCAN\047s return")
		sub(/^, /, "", s)
		return s ~ /[\200-\377]/ || s ~ /^[0-9,]*$/ ? "" : s
	}
	function phrase(s, from, to,   i) {
		i = index(s, from)
		if (i)
			s = substr(s, 1, i - 1) to substr(s, i + length(from))
		return s
	}
	BEGIN {
		split("FIFO SSTF SCAN C_SCAN", labels, " ")
		split("先来先服务 最短寻道时间优先 扫描算法 循环扫描算法", chinese, " ")
		split("first in, first out|shortest seek time first|scan, the elevator|circular scan", english_names, "|")
		for (j = 1; j <= 4; j++) {
			cn[labels[j]] = chinese[j]
			eng[labels[j]] = english_names[j]
		}
		print "<section class=\"problem\">"
		print "<h2>题目 <span class=\"en\" lang=\"en\">Problem</span> " esc(name) "</h2>"
		part = "banner"
	}
	NR == 1 { next }
	part == "banner" && $0 == "本程序按以下条件构建：" {
		print "<table class=\"conditions\">"
		print "<caption>本程序按以下条件构建" en("The program was built for") "</caption>"
		next
	}
	part == "banner" && $0 == "" {
		print "</table>"
		part = "reports"
		p = 0
		next
	}
	part == "banner" {
		i = index($0, "：")
		key = substr($0, 1, i - 1)
		value = substr($0, i + length("："))
		print "<tr><th>" esc(key) en(english(key)) "</th><td>" esc(value) en(english(value)) "</td></tr>"
		next
	}
	index($0, "最终寻道序列为：") == 1 {
		line = substr($0, length("最终寻道序列为：") + 1)
		gsub(/ /, "", line)
		gsub(/,/, ", ", line)
		route[++p] = line
		next
	}
	/^[^ ]+ 寻道总长度为[0-9]+,平均寻道距离为[0-9.]+$/ {
		label[p] = $1
		line = $0
		sub(/^[^ ]+ 寻道总长度为/, "", line)
		split(line, figures, ",平均寻道距离为")
		total[p] = figures[1]
		average[p] = figures[2]
		next
	}
	index($0, "（") == 1 {
		caption[p] = $0
		next
	}
	/^被访问的下一个磁道号/ { next }
	/^ *[0-9]+ +[0-9]+/ {
		rows[p]++
		line = $0
		sub(/^ +/, "", line)
		next_track = line
		sub(/ .*/, "", next_track)
		sub(/^[0-9]+ +/, "", line)
		distance = line
		sub(/[^0-9].*/, "", distance)
		note = substr(line, length(distance) + 1)
		cell[p, rows[p]] = "<tr><td class=\"number\">" next_track "</td><td class=\"number\">" distance "</td><td>" esc(note) en(english(note)) "</td></tr>"
		next
	}
	/^ *寻道总长度 +[0-9]+$/ { step_total[p] = $NF; next }
	/^ *平均寻道长度 +[0-9.]+$/ { step_average[p] = $NF; next }
	END {
		print "<table class=\"summary\">"
		print "<caption>四种算法" en("The four policies") "</caption>"
		print "<thead><tr><th>算法" en("policy") "</th><th>寻道总长度" en("total") "</th><th>平均寻道距离" en("average") "</th><th>最终寻道序列" en("service order") "</th></tr></thead>"
		print "<tbody>"
		for (j = 1; j <= p; j++)
			print "<tr><th>" esc(label[j]) " " cn[label[j]] en(eng[label[j]]) "</th><td class=\"number\">" total[j] "</td><td class=\"number\">" average[j] "</td><td>" esc(route[j]) "</td></tr>"
		print "</tbody></table>"
		print "<div class=\"steps\">"
		for (j = 1; j <= p; j++) {
			text = caption[j]
			sub(/^（/, "", text)
			sub(/）$/, "", text)
			print "<table class=\"steps\">"
			print "<caption>" esc(label[j]) " " cn[label[j]] "：" esc(text) en(english(caption[j])) "</caption>"
			print "<thead><tr><th>被访问的下一个磁道号" en("next track") "</th><th>移动距离（磁道数）" en("distance (tracks)") "</th><th>说明" en("note") "</th></tr></thead>"
			print "<tbody>"
			for (i = 1; i <= rows[j]; i++)
				print cell[j, i]
			print "<tr><th>寻道总长度" en("total seek length") "</th><td class=\"number\">" step_total[j] "</td><td></td></tr>"
			print "<tr><th>平均寻道长度" en("average seek length") "</th><td class=\"number\">" step_average[j] "</td><td></td></tr>"
			print "</tbody>"
			print "</table>"
		}
		print "</div>"
		while ((getline line <chart) > 0)
			print line
		print "</section>"
	}' "$answer" >"$out.new"
	mv "$out.new" "$out"
}

page() {
	out=$1 sheet=$2 note=$3
	shift 3
	{
		cat <<'EOF'
<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>磁盘调度习题答案 Answers to the disk-scheduling problems</title>
<style>
@page { size: A4; margin: 14mm 15mm; }
@media screen { body { margin: 6mm auto; } }
body { font-family: "Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei", "PingFang SC", "WenQuanYi Micro Hei", "Droid Sans Fallback", sans-serif; font-size: 9.5pt; line-height: 1.25; color: #000; background: #fff; max-width: 180mm; margin: 0 auto; }
.en { color: #555; }
h1 { font-size: 16pt; margin: 0 0 2mm; }
h2 { font-size: 13pt; margin: 4mm 0 2mm; break-after: avoid; }
section + section { break-before: page; }
table { border-collapse: collapse; margin: 0 0 3mm; break-inside: avoid; }
caption { text-align: left; font-weight: bold; padding: 0 0 1mm; }
th, td { border: 1px solid #999; padding: 0.3mm 1.5mm; text-align: left; vertical-align: top; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
table.summary { width: 100%; }
table.summary tbody th { white-space: nowrap; }
div.steps { display: flex; flex-wrap: wrap; column-gap: 6mm; }
table.steps { font-size: 8.5pt; }
table.steps th .en { display: block; white-space: nowrap; }
caption .en { white-space: nowrap; }
figure.chart { margin: 0 0 3mm; break-inside: avoid; }
figure.chart img { display: block; width: 100%; max-height: 240mm; object-fit: contain; }
figcaption { font-size: 9pt; }
p.no-chart { font-style: italic; }
</style>
</head>
<body>
<h1>磁盘调度习题答案 <span class="en" lang="en">Answers to the disk-scheduling problems</span></h1>
EOF
		problems="$# problems, each"
		[ $# -eq 1 ] && problems="1 problem,"
		printf '<p>习题单 <span class="en" lang="en">Sheet</span> %s：共 %d 题，每题由程序按题目条件构建一次后答出（选择 1、2、3、4）。<span class="en" lang="en">%s answered by a build of the program for it (selections 1, 2, 3 and 4).</span></p>\n' \
		    "$(escape "$(basename "$sheet")")" $# "$problems"
		[ "$note" = - ] || printf '<p class="no-chart">本页没有图。<span class="en" lang="en">%s</span></p>\n' "$(escape "$note")"
		cat "$@"
		printf '</body>\n</html>\n'
	} >"$out.new"
	mv "$out.new" "$out"
}

case ${1:-} in
section) shift; section "$@" ;;
page) shift; page "$@" ;;
*) echo "usage: sheet-page.sh section|page ..." >&2; exit 2 ;;
esac
