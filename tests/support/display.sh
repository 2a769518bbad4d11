# Sourced by the tests that need a screen: starts an X server of their own, which ends with them.
# $work is a temporary folder, and $work/Xvfb_screen0 the live picture of the screen in XWD format.
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -fbdir "$work" -noreset 3>"$work/display" 2>"$work/xvfb.log" &
read -r number <"$work/display" || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$number SDL_VIDEODRIVER=x11 TIPTOE_TEST_DISPLAY=1
