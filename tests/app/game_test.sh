# The game itself in a real window: it draws, answers the mouse and the keyboard, and quits cleanly.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"
game=$1/tiptoe
cp -rL "$1/content" "$work/content"
mkdir -p "$work/content/scenes"
cp "$here/Lamp.yaml" "$work/content/scenes"

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses PATTERN COMMAND...: a start that cannot work gives one clear line and an error code.
refuses() {
    output=$(timeout 60 "${@:2}" --data-dir "$work/data" 2>&1)
    [[ $? == 1 && $output == tiptoe:*$1* && $output != *$'\n'* ]] || fail "${*:2} gave: $output"
}
refuses --size "$game" --size 12
refuses --fly "$game" --fly
for seed in -1 18446744073709551616 abc ''; do refuses --seed "$game" --seed "$seed"; done
refuses 'no scene "Nowhere"' "$game" --content-dir "$work/content" --scene Nowhere
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" "$game"

# The colour in the middle of the screen, as rrggbb. The picture is the end of the file, four bytes a pixel.
middle_pixel() {
    local from_end=$(((SCREEN_WIDTH * SCREEN_HEIGHT / 2 - SCREEN_WIDTH / 2) * 4))
    tail -c "$from_end" "$work/Xvfb_screen0" | od -An -N4 -tx4 | cut -c4-
}
turns() {
    for _ in {1..600}; do
        [[ $(middle_pixel) == "$1" ]] && return
        kill -0 "$pid" 2>/dev/null || fail "the game has ended"
        sleep 0.1
    done
    fail "the screen is $(middle_pixel), not $1"
}

"$game" --content-dir "$work/content" --scene Lamp --data-dir "$work/data" --size 640x360 &
pid=$!

turns ff0000
xdotool search --name Tiptoe windowfocus --sync %1 mousemove --window %1 40 320
sleep 0.2 # SDL drops a click that comes with the focus.
xdotool click 1
turns 00ff00
xdotool key b
turns 0000ff

# SDL turns this into the same request as the window's close button.
kill -TERM "$pid"
wait "$pid" || fail "the game quit with code $?"
