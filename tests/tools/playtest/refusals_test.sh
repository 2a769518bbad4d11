# A script that should fail does, and the message names its line.
set -uo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/playthroughs"
cp "$(dirname "$0")"/*.yaml "$work"
failures=0

# fails FILE "LINE; LINE..." PATTERN
fails() {
    tr ';' '\n' <<<"$2" >"$work/$1"
    output=$("$playtest" "$work/$1" 2>&1)
    if [[ $? != 1 || $output != *$3* ]]; then
        printf 'Expected "%s" to fail with "%s", but it gave:\n%s\n' "$2" "$3" "$output"
        failures=$((failures + 1))
    fi
}
fails_on_bench() { fails a.play "stage Bench.yaml; $1" "a.play:2:*$2"; }

fails_on_bench 'expect Rigidbody.mass > 2' 'mass is 2'
fails_on_bench 'expect Rigidbody.mass near 2.1' 'mass is 2'
fails_on_bench 'expect mouseCaptured and log "never"' 'the log has no'
fails_on_bench 'expect not Rigidbody.mass' 'needs a comparison'
fails_on_bench 'expect no active Ghost' 'no object "Ghost"'
fails_on_bench 'expect Rigidbody.weight != 1' 'nothing called "weight"'
fails_on_bench 'expect mouseCaptured please' 'found "please"'
fails_on_bench 'until Ball:position.y < 5 within 0.5' 'after 0.5 s'
fails_on_bench 'always Ball:position.y > 5 for 2' 'position.y is 4.'
fails_on_bench 'call Rigidbody.Explode' 'content mistake'
fails_on_bench 'set Rigidbody.mass heavy' 'content mistake'
fails_on_bench 'key Hyper' 'no key'
fails_on_bench 'type hello' 'no text field'
fails_on_bench 'dance' 'no verb'
fails_on_bench 'repeat 2' 'no end'
fails_on_bench 'include a.play' 'includes this one'
fails a.play 'stage Form.yaml; click Cover' 'a.play:2:*switched off'
fails a.play 'stage Form.yaml; click Done; click Done' 'a.play:3:*covered by'
fails a.play 'stage Form.yaml; expect text Goodbye' 'the screen shows*Music'
fails a.play 'stage Form.yaml; expect text Music on Done' 'Done shows "Done"'
fails a.play 'stage Form.yaml; read a b Done' 'shows 1 texts'
fails a.play 'stage Form.yaml; read a Cover' 'not on the screen'
fails a.play 'stage Form.yaml; click Music until text Goodbye' 'after 12 clicks'
fails a.play 'stage Form.yaml; if text Music' 'this if has no end'
fails a.play 'stage Rooms.yaml; wait 0.3; go Mark; face Figure; read f Figure' 'seen from behind'
fails a.play 'stage Rooms.yaml; wait 0.3; go Picture; face Figure; read f Figure' 'too much from the side'
fails a.play 'stage Rooms.yaml; wait 0.3; go 1.8 0 2; face Figure; call Curtain:Object.SetActive true; read f Figure' \
    'hidden behind /Curtain'
fails a.play 'stage Rooms.yaml; go straight 3 0 2' 'a.play:2:*stuck at /Wall'
fails a.play 'stage Rooms.yaml; go -5 2.1 11' 'no way on foot'
fails a.play 'stage Rooms.yaml; set Door:Interactable.isInteracted false; go Picture' 'cannot get past /Door'
fails a.play 'stage Rooms.yaml; call FP_Control.Move false; go Mark' 'taken the controls'
fails a.play 'stage Rooms.yaml; go Mark until Player:position.x > 0' 'has arrived, but'
fails a.play 'stage World.yaml; click world Behind' 'a.play:2:*Behind is off the screen'
fails a.play 'stage World.yaml; click world Dark' 'a.play:2:*Dark is hidden'
fails a.play 'stage World.yaml; click world Hidden' 'hidden behind /Wall'
fails a.play 'stage World.yaml; click world Covered' 'covered by /Screen/Panel'
fails a.play 'wait 1' 'has not started'
fails a.play 'scene Nowhere' 'no scene'

echo 'place Ball 0 0 0' >"$work/cheat.steps"
fails tests/playthroughs/a.play 'wait 1; set Rigidbody.mass 1' 'a.play:2:*shortcut'
fails tests/playthroughs/a.play 'include ../../cheat.steps' 'cheat.steps:1:*shortcut'

exit $((failures > 0))
