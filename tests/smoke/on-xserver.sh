#!/usr/bin/env bash
# Runs a command on an X server of its own and stops the server after it. The server picks a
# free display itself and names it only once it takes connections, so two runs started at the
# same moment, in one build or in two, neither share a display (as xvfb-run -a lets them) nor
# start before their server is up. The server never resets: a reset when the last client goes,
# such as the check that the display is up, can refuse the next one.
# usage: on-xserver.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec {numbers}< <(exec Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -t 60 display <&"$numbers" || {
    echo "Xvfb started no display" >&2
    exit 1
}
DISPLAY=:$display "$@"
