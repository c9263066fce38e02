#!/usr/bin/env bash
# Static analysis of the classes: clang-tidy (with .clang-tidy, headers of
# lista/ and pilha/ included) and cppcheck on both units; and pyflakes on
# the project's Python (the debuggers' package, the tests' runner).  Prints the
# findings only, and exits non-zero if there is any.  Uses the compile
# commands of the default preset, configuring it first if needed.
set -uo pipefail
cd "$(dirname "$0")/.."

construcao="build/default"
if [ ! -f "$construcao/compile_commands.json" ]; then
  cmake --preset default >/dev/null || exit 1
fi
unidades=(lista/lista_de_double.cpp pilha/pilha_de_int.cpp)
estado=0

echo "== clang-tidy"
# Its count of the warnings it filtered out of system headers is not a
# finding: dropped.  A unit is compiled by several targets, one of them with
# g++'s own strict warnings, which clang does not know: not a finding either.
clang-tidy --quiet -p "$construcao" --extra-arg=-Wno-unknown-warning-option --warnings-as-errors='*' "${unidades[@]}" 2>&1 |
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$'
[ "${PIPESTATUS[0]}" -eq 0 ] || estado=1

echo "== cppcheck"
cppcheck --quiet --error-exitcode=1 --std=c++17 --language=c++ \
  --enable=warning,style,performance,portability --inline-suppr \
  -I lista -I pilha "${unidades[@]}" || estado=1

echo "== pyflakes"
pyflakes3 $(git ls-files '*.py') debug/lista_e_pilha_explica || estado=1

if [ "$estado" -eq 0 ]; then
  echo "no findings"
else
  echo "static analysis found the problems above" >&2
fi
exit "$estado"
