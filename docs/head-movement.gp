# The four head paths side by side, in Chinese and English: track against
# step, from the start track at step 0.  SCAN's turn and C-SCAN's return
# are marked.  Called by chart.sh with datafile, names, totals, averages,
# steps, start, turn and turn_track (the step and track where SCAN turns),
# back, back_track and back_next (where C-SCAN's return begins and ends) set; a step of -1
# means there is none.

set terminal svg size 1400,520 noenhanced font "sans,13" background rgb "white"
set encoding utf8
colours = "#1f77b4 #d62728 #2ca02c #9467bd"
chinese = "先来先服务 最短寻道时间优先 扫描算法 循环扫描算法"
set multiplot layout 1,4 \
    title sprintf("磁头移动轨迹：从 %d 号磁道开始（磁道 0 至 199）\nHead movement from track %d, tracks 0 to 199", start, start)
set xrange [-0.6:steps + 0.6]
set yrange [0:224]
set xtics 0,1,steps
set ytics 0,25,199
set grid
set border 15
set xlabel "步骤 step"
unset key
track(p) = column(p + 1)
do for [p = 1:4] {
	if (p == 1) { set ylabel "磁道号 track" } else { unset ylabel }
	set title sprintf("%s %s\n总长 total %s，平均 average %s", word(names, p), word(chinese, p), word(totals, p), word(averages, p))
	unset label
	if (p == 3 && turn >= 0) {
		set label 1 "折返 turn" at turn, turn_track + 22 center textcolor rgb word(colours, p)
	}
	if (p == 4 && back >= 0) {
		set label 2 "返回 return" at back + 0.5, (back_track + back_next) / 2.0 left offset 0.8,0 textcolor rgb word(colours, p)
	}
	if (p == 4 && back >= 0) {
		plot datafile using 1:($1 <= back ? track(p) : NaN) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:($1 > back ? track(p) : NaN) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:($1 == back || $1 == back + 1 ? track(p) : NaN) with lines lw 2 dt 2 lc rgb "#555555", \
		     datafile using 1:(track(p)):(sprintf("%d", track(p))) with labels offset 0,0.9 font "sans,10"
	} else {
		plot datafile using 1:(track(p)) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
		     datafile using 1:(track(p)):(sprintf("%d", track(p))) with labels offset 0,0.9 font "sans,10"
	}
}
unset multiplot
