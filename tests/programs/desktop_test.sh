#!/usr/bin/env bash
# desktop_test.sh BUILD-FOLDER, on an X display of its own: the real programs, by mouse and keyboard.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir bin batch boxes window
cp "$build"/bin/{Velkan,Kalvor} "$build"/shipped/{TR4Objects.dat,velkan.s??} bin
cp "$build/example/example.phd" LEVEL1.PHD
export XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
# The system's D-Bus library leaks on a real display. The offscreen tests look for our own leaks.
export ASAN_OPTIONS=detect_leaks=0

eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    echo "Timed out: $*" >&2
    return 1
}

find_window() { window=$(xdotool search --onlyvisible --name "^$1\$" | head -1) && [[ $window ]]; }

# There is no window manager to hand the focus on.
focus() {
    eventually find_window "$1"
    xdotool windowfocus --sync "$window"
    sleep 0.3
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

answer() {
    focus "$1"
    xdotool type --delay 5 "$2"
    xdotool key Return
}

env -u DISPLAY bin/Velkan /makewas LEVEL1.PHD /export batch/set.was

echo "Batch mode ends with its box"
bin/Velkan /makewas LEVEL1.PHD /export boxes/set.was &
focus "Velkan v1.6"
xdotool key Return
wait $!
diff -r batch boxes

echo "The window saves the same set"
bin/Velkan &
answer Open "$scratch/LEVEL1.PHD"
focus "Velkan 1.7 - .*LEVEL1.PHD. - Moveables"
click 50 33 # The toolbar's Save.
answer "Save As" "$scratch/window/set.was"
eventually diff -r batch window >/dev/null
focus "Velkan 1.7 - .*"
click 15 10 # File, and its last item.
sleep 0.3
xdotool key Up Return
wait $!

echo "Kalvor stores a new name"
bin/Kalvor &
focus "Pirrel Builder"
click 200 8 # The first row.
xdotool type --delay 5 RENAMED
click 60 612 # Output DATA.
eventually grep -q RENAMED bin/TR4Objects.dat
