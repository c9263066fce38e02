#!/bin/sh
# Runs a Windows program under wine, as the programs of the mingw preset
# run: quiet (wine's own messages would break a test that wants a silent
# program), in a wine prefix of its own that is made once, under a lock, so
# that tests running side by side do not race to make it.
#
# Without address space randomisation: with it, wine now and then fails to
# start a program at all (status 1, within 10 ms, before the program runs),
# when a randomised mapping takes the address of the shared user data that
# every Windows process has at a fixed place: "err:virtual:virtual_alloc_first_teb
# wine: failed to map the shared user data: c0000018".  That message, wine's
# own, stays on, and so do those of wine's loader ("err:module:import_dll
# Library libstdc++-6.dll ... not found"): wine prints nothing else of its
# own unless it cannot start a program, and then the test's output says why.
#
# Usage: wine.sh PROGRAM.exe [ARGUMENTS...]
set -eu

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "wine.sh: wine64 was not found (Debian: apt-get install wine64)" >&2; exit 127; }

export WINEDEBUG=-all,err+virtual,err+module
# No prompts to install Mono or Gecko: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Where nothing says where the user's cache is, the prefix goes to the
# temporary directory.
cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
: "${cache:=${TMPDIR:-/tmp}/cache-$(id -u)}"
: "${WINEPREFIX:=$cache/lista_e_pilha/wine}"
export WINEPREFIX

wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
# The prefix is ready once its maker has seen wineboot and its server end:
# a file beside it says so.  Not the prefix's own files: its server writes
# system.reg every 30 s of changes while wineboot still runs, so that on a busy
# machine a program could start in a prefix half made.
pronto="$WINEPREFIX.pronto"
if [ ! -f "$pronto" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$pronto" ]; then
      echo "wine.sh: making the wine prefix $WINEPREFIX (once, about 10 s)" >&2
      setarch "$(uname -m)" -R "$wine" wineboot --init >/dev/null 2>&1 || true
      WINEPREFIX="$WINEPREFIX" "$wineserver" -w >/dev/null 2>&1 || true
      if [ -f "$WINEPREFIX/system.reg" ]; then : >"$pronto"; fi
    fi
  ) 9>"$WINEPREFIX.lock"
fi

# One wine server for a whole run of tests, kept a minute after its last
# program: a server that wine starts by itself stops as soon as no program
# is left, and a program that starts as it stops loses its connection
# ("wine client error:0: recvmsg: Connection reset by peer").  Where one is
# already running, starting another fails at once.  A new server's first
# program starts wine's own session programs (services.exe, winedevice.exe
# and others), which live as long as the server and keep that program's
# output streams open: so the first program is a quiet one, its streams
# /dev/null, and no test's output is held open for the server's minute.
(
  flock 8
  # Neither holds the lock on: they close its descriptor.
  if "$wineserver" -p60 >/dev/null 2>&1 8>&-; then
    setarch "$(uname -m)" -R "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 8>&- || true
  fi
) 8>"$WINEPREFIX.servidor.lock"

estado=0
setarch "$(uname -m)" -R "$wine" "$@" || estado=$?
# 53 (0xc0000135 as wine reports it): a DLL the program needs was not found.
if [ "$estado" -eq 53 ]; then
  echo "wine.sh: wine could not start $1: a DLL it needs was not found (see wine's" \
    "message above). Link MinGW-w64 programs statically (-static), or put their DLLs" \
    "beside them." >&2
fi
exit "$estado"
