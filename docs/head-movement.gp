# The four head paths, two panels a row, in Chinese and English: track
# against step, from the start track at step 0, grey beyond the disk's
# edges, tracks 0 and 199.  SCAN's turn and C-SCAN's return are marked.  Called by
# chart.sh with datafile, labelfile, names, totals, averages, steps, start,
# turn and turn_track (the step and track where SCAN turns), back,
# back_track and back_next (where C-SCAN's return begins and ends) set; a
# step of -1 means there is none.  Each line of labelfile holds a policy's
# column, a step, its track and where its label goes clear of the lines:
# 1 above, 2 below, 3 up on the left, 4 up on the right.

set terminal svg size 960,900 noenhanced font "sans,14" background rgb "white"
set encoding utf8
colours = "#1f77b4 #d62728 #2ca02c #9467bd"
chinese = "先来先服务 最短寻道时间优先 扫描算法 循环扫描算法"
set multiplot layout 2,2 \
    title sprintf("磁头移动轨迹：从 %d 号磁道开始（磁道 0 至 199）\nHead movement from track %d, tracks 0 to 199", start, start)
set xrange [-0.6:steps + 0.6]
set yrange [-30:235]
set xtics 0,1,steps
set ytics 0,50,150
set ytics add ("199" 199)
# Beyond the disk's edges, tracks 0 and 199, the background is grey.
set style textbox opaque fillcolor rgb "#e8e8e8" noborder
set style textbox 2 opaque fillcolor rgb "white" noborder
set object 1 rect from graph 0, first 199 to graph 1, graph 1 behind fillcolor rgb "#e8e8e8" fillstyle solid noborder
set object 2 rect from graph 0, graph 0 to graph 1, first 0 behind fillcolor rgb "#e8e8e8" fillstyle solid noborder
set grid
set border 15
set xlabel "步骤 step"
unset key
track(p) = column(p + 1)
at(p, c) = ($1 == p + 1 && $4 == c) ? $2 : NaN
do for [p = 1:4] {
	if (p % 2 == 1) { set ylabel "磁道号 track" } else { unset ylabel }
	set title sprintf("%s %s\n总长 total %s，平均 average %s", word(names, p), word(chinese, p), word(totals, p), word(averages, p))
	unset label
	set label 3 "磁盘之外 off the disk" at graph 0.98, graph 0.955 right font ",12" textcolor rgb "#555555" boxed
	if (p == 3 && turn >= 0) {
		set label 1 "折返 turn" at turn, turn_track left offset 1.5,0 textcolor rgb word(colours, p) boxed bs 2
	}
	if (p == 4 && back >= 0) {
		set label 2 "返回 return" at back + 0.5, (back_track + back_next) / 2.0 left offset 0.8,0 textcolor rgb word(colours, p) boxed bs 2
	}
	if (p == 4 && back >= 0) {
		plot datafile using 1:($1 <= back ? track(p) : NaN) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:($1 > back ? track(p) : NaN) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:($1 == back || $1 == back + 1 ? track(p) : NaN) with lines lw 2 dt 2 lc rgb "#555555", \
		     labelfile using (at(p, 1)):3:(sprintf("%d", $3)) with labels offset 0,0.7 font ",12", \
		     labelfile using (at(p, 2)):3:(sprintf("%d", $3)) with labels offset 0,-0.8 font ",12", \
		     labelfile using (at(p, 3)):3:(sprintf("%d", $3)) with labels right offset -0.5,0.5 font ",12", \
		     labelfile using (at(p, 4)):3:(sprintf("%d", $3)) with labels left offset 0.5,0.5 font ",12"
	} else {
		plot datafile using 1:(track(p)) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     labelfile using (at(p, 1)):3:(sprintf("%d", $3)) with labels offset 0,0.7 font ",12", \
		     labelfile using (at(p, 2)):3:(sprintf("%d", $3)) with labels offset 0,-0.8 font ",12", \
		     labelfile using (at(p, 3)):3:(sprintf("%d", $3)) with labels right offset -0.5,0.5 font ",12", \
		     labelfile using (at(p, 4)):3:(sprintf("%d", $3)) with labels left offset 0.5,0.5 font ",12"
	}
}
unset multiplot
