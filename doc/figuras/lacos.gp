# Link visits of the loops over a list against n, on log-log axes, from
# lacos.dat.  gnuplot -e "dados='lacos.dat'; saida='lacos.svg'" lacos.gp
set terminal svg size 760,460 fixed font "Helvetica,13" background rgb "white"
set output saida
set encoding utf8
set logscale xy
set format y "10^{%L}"
set xlabel "n, the items of the list"
set ylabel "links visited by the checks"
set xrange [8:1250]
set grid xtics ytics lc rgb "#dddddd"
set key at graph 0.02, graph 0.98 left top Left reverse box opaque
plot dados using 1:6 with linespoints lw 2 pt 7 lc rgb "#7d3c98" title "insertion sort, random order (about n^3/2)", \
     dados using 1:4 with linespoints lw 2 pt 5 lc rgb "#c0392b" title "one range-for (about 3n^2)", \
     dados using 1:5 with linespoints lw 2 pt 9 lc rgb "#d68910" title "removing all while iterating (about 3.5n^2)", \
     dados using 1:3 with linespoints lw 2 pt 11 lc rgb "#1e8449" title "copying (n^2 + 5n + 2)", \
     dados using 1:2 with linespoints lw 2 pt 13 lc rgb "#1f4e9c" title "filling, poeAtras (n^2 + 4n + 2)"
