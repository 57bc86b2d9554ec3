#!/usr/bin/env bash
# Starts the real quorvex-take on an X server (xcb, not offscreen) with a copy of FILE, gives the
# whole test as a student would (name, class, an answer to every question by key), closes the
# end screen and expects a clean exit and one finished attempt in the folder beside the test.
# usage: xvfb-take-smoke.sh PROGRAM FILE    (run on an X server: on-xserver.sh)
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
cp "$2" "$work/smoke.tsf"

# shellcheck source=xwindows.sh
. "$(dirname "$0")/xwindows.sh"
wait_for_display

read -r count name < <(python3 -c '
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
field = lambda n: lines[n].split(b"=", 1)[1].decode("cp1251")
print(int(field(6)), field(1))' "$work/smoke.tsf")
results=$work/smoke-результаты

"$program" "$work/smoke.tsf" &
pid=$!
focus "$(window_of $pid "$name")"
xdotool type --delay 20 Smoke
xdotool key Tab Tab
xdotool type --delay 20 9A
xdotool key Return
# Each screen is in place once the attempt file holds what came before it.
for n in $(seq "$count"); do
    answered "$results" $((n - 1))
    xdotool key 1 Return
done
answered "$results" "$count"
xdotool key space # "Закрыть" on the end screen
for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    echo "quorvex-take did not close from its end screen" >&2
    exit 1
fi
wait $pid
pid=
python3 - "$results" "$count" <<'PY'
import glob, json, sys
files = glob.glob(sys.argv[1] + "/*.json")
assert len(files) == 1, files
attempt = json.load(open(files[0], encoding="utf-8"))
assert attempt["state"] == "finished", attempt["state"]
assert len(attempt["questions"]) == int(sys.argv[2])
assert attempt["student"] == {"surname": "Smoke", "name": "", "class": "9A"}
PY
