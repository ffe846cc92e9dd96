#!/bin/bash
# The tools draw and write with no display at all: a script's shot, and the gallery. Usage: pictures_test.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    cat log 2>/dev/null || true
    exit 1
}

# "WIDTH HEIGHT", from the header of a PNG.
png_size() { od -An -tu4 --endian=big -j16 -N8 "$1" | awk '{ print $1, $2 }'; }

# An empty picture packs into a few kilobytes; a drawn one never does.
is_drawn() {
    [ "$(png_size "$1")" = "$2" ] || fail "$1 is $(png_size "$1"), not $2"
    [ "$(stat -c %s "$1")" -gt 100000 ] || fail "$1 is nearly empty"
}

echo "A script's shot shows the first run"
printf '%s\n' "until app == INTRO within 10" "wait 1" "tap 288 640" "until run == PLAYING within 10" "wait 2" \
    "shot run.png" | "$build/playtest" - >/dev/null 2>log || fail "playtest"
is_drawn run.png "576 1280"

echo "The gallery draws its sheets and writes its sounds"
# At exit the sanitizers' leak check walks every thread's dynamic thread-local storage, and the software renderer's,
# which it loads at run time, can send that walk astray so that the check itself crashes. What is tested here is the
# drawing; leaks are the other tests' business.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$build/gallery" sheets kit >log 2>&1 || fail "the kit"
is_drawn sheets/kit.png "1152 1500"
"$build/gallery" sheets models hero >log 2>&1 || fail "the models"
[ -s sheets/models.png ] || fail "no models.png"
"$build/gallery" sheets sounds click >log 2>&1 || fail "the sounds"
grep -q "click.wav  0\.[0-9]* s, peak -[0-9.]* dB" log || fail "no length and peak"
[ "$(head -c 4 sheets/sounds/click.wav)" = RIFF ] || fail "click.wav is no WAV file"
