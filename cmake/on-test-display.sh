#!/bin/sh
# Runs a test's command on the X display ctest gave the test, if any
# (test-display.sh); the command of a test that opens windows under Wine
# without going through wine-run.sh.
# Usage: on-test-display.sh COMMAND [ARGUMENT...]
set -eu
. "$(dirname "$0")/test-display.sh"
exec "$@"
