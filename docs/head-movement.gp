# The four head paths side by side: track against step, from the start
# track at step 0.  Called by chart.sh with datafile, names, totals,
# averages, steps and start set.

set terminal svg size 1280,440 noenhanced font "sans,12" background rgb "white"
set encoding utf8
colours = "#1f77b4 #d62728 #2ca02c #9467bd"
set multiplot layout 1,4 title sprintf("Head movement from track %d, tracks 0 to 199", start)
set xrange [0:steps]
set yrange [0:199]
set xtics 1
set ytics 0,25,199
set grid
set xlabel "step"
unset key
do for [p = 1:4] {
	if (p == 1) { set ylabel "track" } else { unset ylabel }
	set title sprintf("%s: total %s, average %s", word(names, p), word(totals, p), word(averages, p))
	plot datafile using 1:(column(p + 1)) with linespoints lw 2 pt 7 ps 0.8 lc rgb word(colours, p), \
	     datafile using 1:(column(p + 1)):(sprintf("%d", column(p + 1))) with labels offset 0,0.8 font "sans,9"
}
unset multiplot
