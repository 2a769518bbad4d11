set -uo pipefail
source "$(dirname "$0")/../../support/display.sh"
"$1/unit_tests" --gtest_filter='WindowTest.*'
