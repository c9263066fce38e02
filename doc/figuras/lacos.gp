# Link visits of the loops over a list against n, on log-log axes, from
# lacos.dat.  gnuplot -e "dados='lacos.dat'; saida='lacos.svg'" lacos.gp
set terminal svg size 760,620 fixed font "Helvetica,13" background rgb "white"
set output saida
set encoding utf8
set logscale xy
set format y "10^{%L}"
set xlabel "n, the items of the list"
set ylabel "links visited"
set xrange [8:1250]
set grid xtics ytics lc rgb "#dddddd"
set key below Left reverse maxcols 1 height 1.5
# Slope guides, through n = 10: n^2 (slope 2) and n^3 (slope 3); and what
# the same loops visit without the checks: one pass, n links.
set label "slope 3" at 150, 0.5*150**3*3 rotate by 50 textcolor rgb "#999999"
set label "slope 2" at 300, 300**2*0.22 rotate by 33 textcolor rgb "#999999"
plot dados using 1:6 with linespoints lw 2 pt 7 lc rgb "#7d3c98" title "insertion sort, random order (about n^3/2)", \
     dados using 1:4 with linespoints lw 2 pt 5 lc rgb "#c0392b" title "one range-for (about 3n^2)", \
     dados using 1:5 with linespoints lw 2 pt 9 lc rgb "#d68910" title "removing all while iterating (about 3.5n^2)", \
     dados using 1:2 with lines lw 2 lc rgb "#1f4e9c" title "filling, poeAtras (n^2 + 4n + 2): the line", \
     dados using 1:3 with points pt 6 ps 1.4 lc rgb "#1e8449" title "copying (n^2 + 5n + 2): the rings on it", \
     x with lines lw 1.5 dt 2 lc rgb "#555555" title "the same loops without the checks: n links a pass", \
     0.5*x**3 with lines lw 1 dt 3 lc rgb "#999999" notitle, \
     x**2 with lines lw 1 dt 3 lc rgb "#999999" notitle
