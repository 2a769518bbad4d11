# A save killed while it is written, sixty times over, leaves the last whole save and, after one clean start of the
# game, no temporary file anywhere in the data folder.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"
playtest=$1/playtest
data=$work/data
save=$data/SomeData/d.snap

fail() {
    echo "FAILED: $*"
    exit 1
}

# A save that takes a while to write: the sample's one text made 6 MB long. Texts are written after their length, in
# groups of seven bits, lowest first.
sample=$here/../core/saving/samples/every-form.snap
text=$(grep -obUa 'дверь' "$sample" | head -1 | cut -d: -f1)
[[ -n $text && $(od -An -tx1 -j $((text - 1)) -N1 "$sample") == " 0a" ]] || fail "the sample has lost its text"
at=$((text - 1))
length=$((6 << 20))
{
    head -c "$at" "$sample"
    for ((left = length; left >= 128; left >>= 7)); do printf "\\x$(printf %x $(((left & 127) | 128)))"; done
    printf "\\x$(printf %x $left)"
    head -c "$length" /dev/zero | tr '\0' x
    tail -c +$((at + 12)) "$sample"
} >"$work/big.snap"
"$playtest" --copy-save "$work/big.snap" "$save" >/dev/null || fail "the large save does not copy"

temporaries() { compgen -G "$save.tmp-*" | wc -l; }
kills=0
for ((round = 0; round < 400 && kills < 60; ++round)); do
    before=$(temporaries)
    "$playtest" --copy-save "$work/big.snap" "$save" >/dev/null &
    writer=$!
    # Killed the moment its own temporary file is there, which is while the save is being written. Under load the
    # write may still finish between the look and the kill: only a kill that left its temporary file counts.
    while kill -0 "$writer" 2>/dev/null; do
        if (($(temporaries) > before)); then
            kill -KILL "$writer" 2>/dev/null
            break
        fi
    done
    wait "$writer" 2>/dev/null
    (($(temporaries) > before)) && ((++kills))
done
((kills == 60)) || fail "only $kills of 400 writes were killed while they wrote"
left=$(temporaries)
((left == kills)) || fail "$kills kills left $left temporary files"

# One clean start and quit of the game.
"$1/tiptoe" --data-dir "$data" --size 640x360 2>/dev/null &
game=$!
timeout 60 xdotool search --sync --name Tiptoe >/dev/null || fail "the game shows no window"
sleep 1
kill -TERM "$game"
wait "$game" || fail "the game quit with code $?"

found=$(find "$data" -name '*.tmp-*')
[[ -z $found ]] || fail "temporary files stayed: $found"
"$playtest" --copy-save "$save" "$work/copy.snap" >/dev/null || fail "the save that stayed does not load"
cmp -s "$work/copy.snap" "$work/big.snap" || fail "the save that stayed is not the one written"
echo "$kills kills in $round writes left $left temporary files, and the start removed them all"
