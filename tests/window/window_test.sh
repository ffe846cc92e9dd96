#!/bin/bash
# Works a real window on a virtual display, as a player would. Usage: window_test.sh BUILD_DIR
# The probe shows that the host reports input and draws correctly; the installed game, that it starts, draws and closes.
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill -KILL ${game-} 2>/dev/null || true; kill ${display-} 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
touch log
export XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=0 # the display's libraries keep memory until the process ends

fail() {
    echo "FAILED: $*"
    cat log
    exit 1
}

eventually() {
    for _ in {1..600}; do
        "$@" >/dev/null && return
        sleep 0.1
    done
    fail "$@"
}

exits_with() {
    local status=0
    "${@:3}" >log 2>&1 || status=$?
    [ $status = "$1" ] && grep -q -- "$2" log || fail "${*:3} gave $status, not $1 and \"$2\""
}

logged() { grep -qx "$1" log; }

# The display's pixels end its dump file, four bytes each.
readonly WIDTH=800 HEIGHT=700
pixel() {
    local first=$(($(stat -c %s Xvfb_screen0) - WIDTH * HEIGHT * 4))
    od -An -tx4 -N4 -j $((first + ($2 * WIDTH + $1) * 4)) Xvfb_screen0 | cut -c4-
}
shows() { [ "$(pixel "$1" "$2")" = "$3" ]; }
is_lit() { ! shows "$1" "$2" 000000; }

launch() {
    "$@" >log 2>&1 &
    game=$!
    eventually xdotool search --onlyvisible --name '^Velmora$'
    window=$(xdotool search --onlyvisible --name '^Velmora$')
}

# A window that is still opening may go back to the middle of the display, so this comes later, or is repeated.
place() { xdotool windowmove "$window" 0 0 windowfocus "$window"; }
is_drawn() { place && is_lit 144 320; }

# There is no window manager to offer a close button; SDL turns this signal into the same event.
close() {
    kill -TERM "$game"
    wait "$game" || fail "exit status $?"
    game=
}

Xvfb -displayfd 3 -screen 0 ${WIDTH}x${HEIGHT}x24 -fbdir . -noreset -nocursor 3>display 2>/dev/null &
display=$!
eventually test -s display
export DISPLAY=":$(cat display)"

echo "The window is 9:20, fits the display, and follows clicks, drags and keys"
launch "$build/window_probe"
eventually logged started
place
xdotool getwindowgeometry "$window" | grep -q 288x640 || fail "$(xdotool getwindowgeometry "$window")"
eventually shows 60 100 0000ff
xdotool mousemove 60 100 click 1
eventually logged "release 60 540"
eventually shows 60 100 ff0000
xdotool mousemove 100 200 mousedown 1 mousemove 220 500
eventually shows 220 500 ff0000
xdotool mouseup 1 key Escape key w
for line in "press 100 440" "release 220 140" back "stick 0 1" "typed w"; do eventually logged "$line"; done

echo "In the background it stands still but repaints, with bars beside a wide window"
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' 2>/dev/null)"
eventually logged background
xdotool windowsize "$window" 688 640
eventually shows 470 20 0000ff
shows 190 20 000000 && shows 500 20 000000 || fail "no bars"
xdotool windowfocus "$window"
eventually logged "foreground after 0 frames"
# A click that comes right after the focus counts as the one that gave it, and is dropped.
click_until_logged() { logged "$3" || { xdotool mousemove "$1" "$2" click 1; false; }; }
eventually click_until_logged 250 40 "press 50 600"

echo "Closing it finishes the writes"
close
[ "$(cat home/velmora/pauses)" = 2 ] || fail "the last write is missing"

echo "The installed game explains itself, runs from anywhere, and keeps a second copy off its profile"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
ls usr/share/applications/velmora.desktop usr/share/icons/hicolor/scalable/apps/velmora.svg >/dev/null
exits_with 0 "--profile DIR" usr/bin/velmora --help
exits_with 0 "One copy of the game plays on a profile" usr/bin/velmora --help
exits_with 2 "unknown option" usr/bin/velmora --fast
exits_with 2 "needs a folder" usr/bin/velmora --profile
exits_with 1 "no display" env -u DISPLAY usr/bin/velmora
launch env ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null usr/bin/velmora --profile saved
eventually is_drawn
eventually test -d saved
exits_with 1 "profile saved is in use" usr/bin/velmora --profile saved
close
! grep -E '^(error|ALSA lib|AL lib)' log || fail "errors were logged"
rm -r usr/share/velmora
exits_with 1 "cannot find the data folder" usr/bin/velmora
