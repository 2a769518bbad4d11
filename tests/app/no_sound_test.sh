# Without a sound device the game plays on, and says so once in a line of its own, not in the sound libraries' words.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"

# A sound card that no machine has.
output=$(ALSOFT_DRIVERS=alsa ALSA_CARD=NoSuchCard timeout 6 "$1/tiptoe" --data-dir "$work/data" --size 640x360 2>&1)
code=$?
[[ $code == 124 ]] || { echo "FAILED: the game ended with code $code: $output"; exit 1; }
[[ $output == "warning: No sound device was found, so the game plays without sound" ]] ||
    { echo "FAILED: the game said: $output"; exit 1; }
