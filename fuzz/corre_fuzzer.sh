#!/usr/bin/env bash
# corre_fuzzer.sh NAME SECONDS FUZZER [ARGUMENTS...]
#
# Runs the libFuzzer program FUZZER for SECONDS, printing every 10 seconds
# how far it is (seconds run, inputs executed, corpus size), then its totals:
# inputs executed and inputs a second.  On a failure, the fuzzer's report
# follows.  Exits with the fuzzer's status.
set -uo pipefail
nome=$1
segundos=$2
shift 2

registo=$(mktemp)
trap 'rm -f "$registo"' EXIT

echo "$nome: fuzzing for $segundos s, progress every 10 s"
"$@" -max_total_time="$segundos" -print_final_stats=1 >"$registo" 2>&1 &
pid=$!

# The last status line libFuzzer wrote: "#N <event> cov: ... corp: C/..b ...".
estadoActual() {
  grep -a -E '^#[0-9]+' "$registo" | tail -n 1 |
    sed -E 's/^#([0-9]+).* corp: ([0-9]+)\/.*/\1 inputs, corpus of \2/;t;s/^#([0-9]+).*/\1 inputs/'
}

inicio=$SECONDS
proximo=10
while kill -0 "$pid" 2>/dev/null; do
  sleep 1
  decorridos=$((SECONDS - inicio))
  if [ "$decorridos" -ge "$proximo" ]; then
    echo "$nome: $decorridos s of $segundos, $(estadoActual)"
    proximo=$((proximo + 10))
  fi
done
wait "$pid"
estado=$?

executadas=$(grep -a -o -E 'stat::number_of_executed_units: [0-9]+' "$registo" | grep -o -E '[0-9]+$')
por_segundo=$(grep -a -o -E 'stat::average_exec_per_sec: +[0-9]+' "$registo" | grep -o -E '[0-9]+$')
if [ "$estado" -eq 0 ]; then
  echo "$nome: done in $((SECONDS - inicio)) s: ${executadas:-?} inputs, ${por_segundo:-?} a second, no failure"
else
  echo "$nome: the fuzzer failed (status $estado); its report:"
  cat "$registo"
fi
exit "$estado"
