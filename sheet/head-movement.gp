# The four head paths, two panels a row, in Chinese and English: track
# against step, from the start track at step 0, grey beyond the disk's
# edges, tracks 0 and tracks-1.  SCAN's turn and C-SCAN's return are
# marked.  Called by chart.sh as
#
#   gnuplot -c head-movement.gp data labels format numbers grey_x grey_y totals averages
#
# with every value an argument, read here as data:
#   data     the data file (head-movement.dat)
#   labels   the label file: each line holds a policy's column, a step,
#            its track and where its label goes clear of the lines: 1
#            above, 2 below, 3 up on the left, 4 up on the right
#   format   svg, png for a PNG of the same size, or print for a PNG to
#            print across a page (on standard output)
#   numbers  the words steps, start, tracks, down (1 when the sweeps go
#            down first), turn (the step where SCAN turns, -1 for none),
#            back (the step where C-SCAN's return begins, -1 for none),
#            uncounted (1 when the return is not counted in C-SCAN's
#            total), turn_x, turn_y, turn_right, back_x, back_y, back_y2
#            (the second line of the return's mark) and back_right, where
#            the marks go (*_right 1: the mark begins there, 0: it ends
#            there)
#   grey_x, grey_y  the corner of each panel for the words on its grey
#   totals, averages  the four policies' totals and averages, as words
#   looks    two words: LOOK when SCAN turns at the last request, C-LOOK
#            when C-SCAN also jumps to a request, and otherwise anything

datafile = ARG1
labelfile = ARG2
format = ARG3
number(k) = word(ARG4, k) + 0
steps = number(1); start = number(2); tracks = number(3); down = number(4)
turn = number(5); back = number(6); uncounted = number(7)
turn_x = number(8); turn_y = number(9); turn_right = number(10)
back_x = number(11); back_y = number(12); back_y2 = number(13); back_right = number(14)
grey_x = ARG5
grey_y = ARG6
names = "FIFO SSTF SCAN C_SCAN"
totals = ARG7
averages = ARG8
look = word(ARG9, 1) eq "LOOK"
clook = word(ARG9, 2) eq "C-LOOK"

# A chart to print across an A4 page, 182 mm wide: wider than tall, and
# its smallest text, small times the font's scale, at 7 pt or more there.
small = 12
if (format eq "print") {
	small = 14
	set terminal pngcairo size 960,380 noenhanced font "sans,14" fontscale 0.75 background rgb "white"
} else {
	if (format eq "png") {
		set terminal pngcairo size 960,900 noenhanced font "sans,14" fontscale 0.75 background rgb "white"
	} else {
		set terminal svg size 960,900 noenhanced font "sans,14" background rgb "white"
	}
}
set encoding utf8
colours = "#1f77b4 #d62728 #2ca02c #9467bd"
chinese = "先来先服务 最短寻道时间优先 扫描算法 循环扫描算法"
last = tracks - 1
set datafile missing "-"
# The title says where the sweeps turn when they turn at the last request.
looks_zh = (look ? "，SCAN 即 LOOK" : "") . (clook ? "，C-SCAN 即 C-LOOK" : "")
looks_en = (look ? ", SCAN as LOOK" : "") . (clook ? ", C-SCAN as C-LOOK" : "")
set multiplot layout 2,2 \
    title sprintf("磁头移动轨迹：从 %d 号磁道开始（磁道 0 至 %d%s%s）\nHead movement from track %d, tracks 0 to %d%s%s", \
    start, last, down ? "，先向磁道号减小的方向扫描" : "", looks_zh, start, last, down ? ", sweeping down first" : "", looks_en)
set xrange [-0.6:steps + 0.6]
# Room below track 0 and above the last track for the labels, in the
# disk's scale; a tick every 1, 2, 2.5 or 5 times a power of ten, about
# five to the disk (two on a chart to print, whose panels are low), none
# too near the last track, which has its own.
set yrange [-0.15 * tracks:last + 0.18 * tracks]
set xtics 0,1,steps
rough = tracks / (format eq "print" ? 2.0 : 5.0)
power = 10 ** floor(log10(rough))
ratio = rough / power
step = power * (ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 2.5 && power >= 10 ? 2.5 : ratio <= 5 ? 5 : 10)
step = step < 1 ? 1 : step
if (last - 0.4 * step >= 0) { set ytics 0,step,last - 0.4 * step } else { set ytics ("0" 0) }
set ytics add (sprintf("%d", last) last)
# Beyond the disk's edges, tracks 0 and last, the background is grey.
set style textbox opaque fillcolor rgb "#e8e8e8" noborder
set style textbox 2 opaque fillcolor rgb "white" noborder
set object 1 rect from graph 0, first last to graph 1, graph 1 behind fillcolor rgb "#e8e8e8" fillstyle solid noborder
set object 2 rect from graph 0, graph 0 to graph 1, first 0 behind fillcolor rgb "#e8e8e8" fillstyle solid noborder
set grid
set border 15
set xlabel "步骤 step"
unset key
track(p) = column(p + 1)
at(p, c) = ($1 == p + 1 && $4 == c) ? $2 : NaN
do for [p = 1:4] {
	# A chart to print names its steps under its lower panels alone.
	if (format eq "print" && p <= 2) { unset xlabel } else { set xlabel "步骤 step" }
	if (p % 2 == 1) { set ylabel "磁道号 track" } else { unset ylabel }
	set title sprintf("%s %s\n总长 total %s，平均 average %s", word(names, p), word(chinese, p), word(totals, p), word(averages, p))
	unset label
	# The grey needs no words on a chart to print, whose panels are low.
	if (format eq "print") {
	} else {
		if (word(grey_x, p) + 0 > 0.5) {
			set label 3 "磁盘之外 off the disk" at graph word(grey_x, p) + 0, graph word(grey_y, p) + 0 right font sprintf(",%d", small) textcolor rgb "#555555" boxed
		} else {
			set label 3 "磁盘之外 off the disk" at graph word(grey_x, p) + 0, graph word(grey_y, p) + 0 left font sprintf(",%d", small) textcolor rgb "#555555" boxed
		}
	}
	if (p == 3 && turn >= 0) {
		if (turn_right) {
			set label 1 "折返 turn" at turn_x, turn_y left textcolor rgb word(colours, p) boxed bs 2
		} else {
			set label 1 "折返 turn" at turn_x, turn_y right textcolor rgb word(colours, p) boxed bs 2
		}
	}
	if (p == 4 && back >= 0) {
		if (back_right) {
			set label 2 "返回 return" at back_x, back_y left textcolor rgb word(colours, p) boxed bs 2
			if (uncounted) { set label 4 "不计入 not counted" at back_x, back_y2 left textcolor rgb word(colours, p) boxed bs 2 }
		} else {
			set label 2 "返回 return" at back_x, back_y right textcolor rgb word(colours, p) boxed bs 2
			if (uncounted) { set label 4 "不计入 not counted" at back_x, back_y2 right textcolor rgb word(colours, p) boxed bs 2 }
		}
	}
	if (p == 4 && back >= 0) {
		plot datafile using 1:($1 <= back ? track(p) : NaN) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:($1 > back ? track(p) : NaN) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:($1 == back || $1 == back + 1 ? track(p) : NaN) with lines lw 2 dt 2 lc rgb "#555555", \
		     labelfile using (at(p, 1)):3:(sprintf("%d", $3)) with labels offset 0,0.7 font sprintf(",%d", small), \
		     labelfile using (at(p, 2)):3:(sprintf("%d", $3)) with labels offset 0,-0.8 font sprintf(",%d", small), \
		     labelfile using (at(p, 3)):3:(sprintf("%d", $3)) with labels right offset -0.5,0.5 font sprintf(",%d", small), \
		     labelfile using (at(p, 4)):3:(sprintf("%d", $3)) with labels left offset 0.5,0.5 font sprintf(",%d", small)
	} else {
		plot datafile using 1:(track(p)) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     labelfile using (at(p, 1)):3:(sprintf("%d", $3)) with labels offset 0,0.7 font sprintf(",%d", small), \
		     labelfile using (at(p, 2)):3:(sprintf("%d", $3)) with labels offset 0,-0.8 font sprintf(",%d", small), \
		     labelfile using (at(p, 3)):3:(sprintf("%d", $3)) with labels right offset -0.5,0.5 font sprintf(",%d", small), \
		     labelfile using (at(p, 4)):3:(sprintf("%d", $3)) with labels left offset 0.5,0.5 font sprintf(",%d", small)
	}
}
unset multiplot
