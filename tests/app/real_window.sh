#!/usr/bin/env bash
# The game itself, as a player starts it: on a virtual display it must open its window, show the battle or the menus
# for some seconds without dying, and quit cleanly when asked. Takes the game program.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'kill "$server" "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  [[ -f $work/log ]] && tail -20 "$work/log" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1600x900x24 -noreset 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(<"$work/display") XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy

(cd "$work" && exec "$game") >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 120); do
  xdotool search --onlyvisible --name '^Statuefall$' >/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "The game stopped before it opened a window"
  sleep 0.5
done
xdotool search --onlyvisible --name '^Statuefall$' >/dev/null || fail "The game opened no window in a minute"
sleep 8
kill -0 "$pid" 2>/dev/null || fail "The game stopped by itself"

# A picture of a few colours is a blank or a failure notice, not the game.
colours=$(xwd -root -silent | xwdtopnm 2>/dev/null | ppmhist -noheader | wc -l)
((colours > 500)) || fail "The window shows only $colours colours"

kill -TERM "$pid"
wait "$pid"
code=$?
((code == 0)) || fail "The game quit with $code"
[[ -f $work/data/Statuefall/save.db ]] || fail "The game saved nothing"
echo "The game opened its window, showed $colours colours and quit cleanly"
