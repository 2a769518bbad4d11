# The content check fails on a component that nothing places, on an operation that only content calls and none
# binds, and on an entry of its list of exceptions that has come to be placed.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/playtest" "$work/"
failures=0

# fails_after EDIT PATTERN: with the shipped content so edited, the check fails and says so.
fails_after() {
    rm -rf "$work/content"
    cp -rL "$build/content" "$work/content"
    (cd "$work/content" && eval "$1")
    output=$("$work/playtest" --check-content 2>&1)
    if [[ $? != 1 || $output != *$2* ]]; then
        printf 'Expected the check to fail with "%s" after %s, but it gave:\n%s\n' "$2" "$1" "$output"
        failures=$((failures + 1))
    fi
}

fails_after "sed -i '/^  NativeAdsManager:\$/d' prefabs/ads.yaml" "NativeAdsManager is placed by no scene"
fails_after "sed -i 's/onClick: \[SkipPuzzleAds.SkipPuzzle\]/onClick: []/' scenes/house/locks.yaml" \
    "SkipPuzzleAds.SkipPuzzle is bound by no content"
fails_after "sed -i 's/^  NativeAdsManager:\$/  NativeAdsManager:\n  AddDestroyer:/' prefabs/ads.yaml" \
    "AddDestroyer is placed or bound now"
exit $((failures > 0))
