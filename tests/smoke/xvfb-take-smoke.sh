#!/usr/bin/env bash
# Starts the real quorvex-take on an X server (xcb, not offscreen) with a copy of FILE, gives the
# whole test as a student would (name, class, an answer to every question by key), closes the
# end screen and expects a clean exit and one finished attempt in the folder beside the test.
# usage: xvfb-take-smoke.sh PROGRAM FILE    (run inside xvfb-run)
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
cp "$2" "$work/smoke.tsf"

for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

"$program" "$work/smoke.tsf" &
pid=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid $pid --class quorvex-take 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "quorvex-take showed no window" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool type --delay 20 Smoke
xdotool key Tab Tab
xdotool type --delay 20 9A
xdotool key Return
count=$(python3 -c '
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
print(int(lines[6].split(b"=", 1)[1]))' "$work/smoke.tsf")
for _ in $(seq "$count"); do
    sleep 0.3
    xdotool key 1 Return
done
sleep 0.5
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
python3 - "$work/smoke-результаты" "$count" <<'PY'
import glob, json, sys
files = glob.glob(sys.argv[1] + "/*.json")
assert len(files) == 1, files
attempt = json.load(open(files[0], encoding="utf-8"))
assert attempt["state"] == "finished", attempt["state"]
assert len(attempt["questions"]) == int(sys.argv[2])
assert attempt["student"] == {"surname": "Smoke", "name": "", "class": "9A"}
PY
