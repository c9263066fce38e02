# A stack's height and capacity over 200 pushes and 200 removals, from
# pilha.dat.  gnuplot -e "dados='pilha.dat'; saida='pilha.svg'" pilha.gp
set terminal svg size 760,480 fixed font "Helvetica,13" background rgb "white"
set output saida
set encoding utf8
set xlabel "operation: 200 pushes (poe), then 200 removals (tiraItem)"
set ylabel "slots"
set xrange [0:400]
set yrange [0:290]
set xtics 50
set ytics 32
set grid ytics lc rgb "#dddddd"
set key outside top center horizontal maxrows 2
set arrow from 200, graph 0 to 200, graph 1 nohead dt 2 lc rgb "#888888"
set label "doubles when full" at 12, 236 left textcolor rgb "#1f4e9c"
set arrow from 80, 228 to 126, 196 lc rgb "#1f4e9c" lw 1.2
set label "halves at a quarter full" at 218, 236 left textcolor rgb "#1f4e9c"
set arrow from 300, 228 to 333, 196 lc rgb "#1f4e9c" lw 1.2
set label "never below 32" at 236, 52 left textcolor rgb "#1f4e9c"
set arrow from 322, 46 to 386, 35 lc rgb "#1f4e9c" lw 1.2
set label "the same size again at the floor" at 236, 20 left textcolor rgb "#d68910"
plot dados using 1:3 with steps lw 2.5 lc rgb "#1f4e9c" title "capacidade\\_actual: slots of the array", \
     dados using 1:($3/4) with steps lw 1.5 dt 2 lc rgb "#1f4e9c" title "a quarter of it: a removal to here halves", \
     dados using 1:2 with lines lw 2.5 lc rgb "#c0392b" title "altura(): items", \
     dados using 1:($4 > 0 ? $3 : 1/0) with points pt 7 ps 0.6 lc rgb "#d68910" title "a reallocation"
