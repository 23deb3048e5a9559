#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server with openbox, as
# a person's (tests/screenreader/session.sh), for a test that drives a
# window of the browser's own through X. Chromium's interface in English,
# so that the picker's buttons are the ones the test presses.
# Usage: with-desktop.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=../screenreader/session.sh
source "$(dirname "$0")/../screenreader/session.sh"
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || skip "missing $tool (bash scripts/deps.sh --tests installs it)"
done
work=$(mktemp -d)
trap 'end_session; rm -rf "$work"' EXIT
start_display "$work" 1280x900
LANGUAGE=en LANG=C.UTF-8 "$@"
