#!/usr/bin/env bash
# Runs the client on a real X server (Xvfb, white root window) and reads the screen
# back: the client's 800x600 frame (the demo game's intro picture) must be on it, and
# the client must end cleanly after its frames.
# usage: sdl_smoke.sh CLIENT XWDCHECK DEMOGAME
# Exit 77 (skipped) when Xvfb or xwd is missing.
set -u
client=$1
check=$2
demogame=$3
frames=750

if [ -z "${WB_SMOKE_UNDER_XVFB:-}" ]; then
  command -v Xvfb >/dev/null 2>&1 || { echo "sdl_smoke: no Xvfb, skipped"; exit 77; }
  command -v xwd >/dev/null 2>&1 || { echo "sdl_smoke: no xwd, skipped"; exit 77; }
  # The X server picks a free display number itself and writes it down once it
  # listens, so two runs on one machine never race for the same number (as picking
  # one from the lock files before starting the server does).
  xdir=$(mktemp -d)
  mkfifo "$xdir/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 -wr 3>"$xdir/display" 2>"$xdir/xvfb.log" &
  xpid=$!
  read -r number <"$xdir/display"
  if [ -z "$number" ]; then
    cat "$xdir/xvfb.log"
    echo "sdl_smoke: the X server did not start"
    rm -rf "$xdir"
    exit 1
  fi
  WB_SMOKE_UNDER_XVFB=1 DISPLAY=":$number" bash "$0" "$@"
  rc=$?
  kill "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
  rm -rf "$xdir"
  exit "$rc"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The test environment asks for SDL's dummy drivers; this run wants the X server.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# D-Bus and the GL driver keep allocations until exit; the unit tests check our leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A game folder of our own fixture data, started as the launcher would.
"$demogame" "$work/game" || exit 1
# The server has told its number, but on a loaded machine its first clients may still
# be turned away; the client would then fall back to running headless. The root window
# read back once shows the server takes clients (a bounded number of tries, no waiting).
ready=no
for _ in $(seq 1 500); do
  if xwd -root -silent >/dev/null 2>&1; then
    ready=yes
    break
  fi
done
if [ "$ready" != yes ]; then
  echo "sdl_smoke: the X server on $DISPLAY takes no clients"
  exit 1
fi
(cd "$work/game" && WB_GAME_DIR="$work/game" exec "$client" --frames "$frames" \
   -r uwzf -gwsip 127.0.0.1 -gwsport 7000) >"$work/client.log" 2>&1 &
pid=$!
shown=no
: >"$work/check.log"
while kill -0 "$pid" 2>/dev/null; do
  if xwd -root -silent >"$work/screen.xwd" 2>/dev/null &&
     "$check" "$work/screen.xwd" 800 600 any >"$work/check.log" 2>&1; then
    shown=yes
    break
  fi
done
wait "$pid"
rc=$?

cat "$work/client.log"
cat "$work/check.log"
status=0
if ! grep -q "video driver x11" "$work/client.log"; then
  echo "sdl_smoke: the client did not open the X11 display"
  status=1
fi
if [ "$shown" != yes ]; then
  echo "sdl_smoke: the frame never appeared on the screen"
  status=1
fi
if [ "$rc" -ne 0 ]; then
  echo "sdl_smoke: the client exited with $rc"
  status=1
fi
[ "$status" -eq 0 ] && echo "sdl_smoke: frame presented and read back"
exit "$status"
