# Alt+Enter fills the display with the game and brings its window back, and the picture follows the window each way:
# what stands in the corners of the screen stays in sight.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"
cp -rL "$1/content" "$work/content"
cp "$here/Corners.yaml" "$work/content/scenes"

fail() {
    echo "FAILED: $*"
    exit 1
}

# The colour of a point of the screen, as rrggbb. The picture is the end of the file, four bytes a pixel.
pixel() {
    local from_end=$((((SCREEN_HEIGHT - $2) * SCREEN_WIDTH - $1) * 4))
    tail -c "$from_end" "$work/Xvfb_screen0" | od -An -N4 -tx4 | cut -c4-
}
# shows LEFT TOP WIDTH HEIGHT: the window is there, and its corners show the green and the blue square.
shows() {
    local right=$(($1 + $3 - 10)) bottom=$(($2 + $4 - 10)) geometry
    for _ in {1..100}; do
        geometry=$(xdotool getwindowgeometry "$window" | tr -d '\n')
        if [[ $geometry == *"Position: $1,$2 "*"Geometry: $3x$4" && $(pixel "$right" $(($2 + 10))) == 00ff00 &&
            $(pixel "$right" "$bottom") == 0000ff ]]; then
            return
        fi
        sleep 0.1
    done
    fail "wanted $3x$4 at $1,$2 with green and blue corners; $geometry, top right $(pixel "$right" $(($2 + 10))), bottom right $(pixel "$right" "$bottom")"
}

"$1/tiptoe" --content-dir "$work/content" --scene Corners --data-dir "$work/data" --size 640x360 &
pid=$!
for _ in {1..100}; do
    window=$(xdotool search --name Tiptoe 2>/dev/null | head -1)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "no window"
read -r left top < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
shows "$left" "$top" 640 360

xdotool windowfocus --sync "$window"
sleep 0.2
xdotool key --window "$window" alt+Return
shows 0 0 "$SCREEN_WIDTH" "$SCREEN_HEIGHT"
xdotool key --window "$window" alt+Return
shows "$left" "$top" 640 360

kill -TERM "$pid"
wait "$pid" || fail "the game quit with code $?"
