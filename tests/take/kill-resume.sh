#!/usr/bin/env bash
# Kills quorvex-take with SIGKILL in the middle of a test and starts it again for the same
# student: the attempt file must be valid JSON at every moment, and the attempt must resume with
# every answer given before the kill and give back the question that was on screen, as it was
# shown.
# usage: kill-resume.sh PROGRAM    (run on an X server: on-xserver.sh)
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

# Four questions of two answers, the first one correct, with no time limit, so a slow machine
# never runs out of time.
{
    printf '[test]\r\nname=Kill\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=1\r\nqcnt=4\r\n'
    printf 'max2=1\r\nmax3=2\r\nmax4=3\r\nres2=two\r\nres3=three\r\nres4=four\r\nres5=five\r\n'
    for n in 1 2 3 4; do
        printf '[q%s]\r\nindex_=%s\r\nacount=2\r\narigth=1;\r\ntime__=0\r\nimage_=0\r\n' $n $n
        printf 'qtext_=Question %s\r\nans1=right\r\nans2=wrong\r\n' $n
    done
} >"$work/kill.tsf"
results=$work/results

# shellcheck source=../smoke/xwindows.sh
. "$(dirname "$0")/../smoke/xwindows.sh"
wait_for_display

start_student() { # window: types the name and class and starts
    focus "$1"
    xdotool type --delay 20 Ivanov
    xdotool key Tab Tab
    xdotool type --delay 20 9B
    xdotool key Return
}

answer() { # key count: presses the answer key and Enter, then waits for the file
    xdotool key "$1" Return
    answered "$results" "$2"
}

"$program" --results "$results" "$work/kill.tsf" &
pid=$!
start_student "$(window_of $pid Kill)"
answered "$results" 0
answer 1 1
answer 2 2
kill -KILL $pid
wait $pid 2>/dev/null || true
pid=
answered "$results" 2
cp "$results"/*.json "$work/before-kill.json"

"$program" --results "$results" "$work/kill.tsf" &
pid=$!
start_student "$(window_of $pid Kill)"
offer=$(window_of $pid "Прохождение теста Quorvex")
focus "$offer"
xdotool key Return # "Продолжить", the default of the question that offers it
answer 1 3
answer 1 4

python3 - "$work/before-kill.json" "$results" <<'PY'
import glob, json, sys
before = json.load(open(sys.argv[1], encoding="utf-8"))
files = glob.glob(sys.argv[2] + "/*.json")
assert len(files) == 1, files
after = json.load(open(files[0], encoding="utf-8"))
assert after["state"] == "finished", after["state"]
assert after["started"] == before["started"]
assert after["questions"][:2] == before["questions"], "answers before the kill were lost"
shown = before["onScreen"]
third = after["questions"][2]
assert (third["index"], third["shownAs"], third["answerOrder"]) == (
    shown["index"], 3, shown["answerOrder"]), "the question on screen at the kill did not come back"
assert "onScreen" not in after
assert [q["shownAs"] for q in after["questions"]] == [1, 2, 3, 4]
# The answers are shuffled, so the key pressed may mark either; answer 1 is the right one.
assert all(len(q["chosen"]) == 1 for q in after["questions"])
assert all(q["right"] == (q["chosen"] == [1]) for q in after["questions"])
correct = sum(q["right"] for q in after["questions"])
grade = 2 if correct <= 1 else 3 if correct <= 2 else 4 if correct <= 3 else 5
assert after["correctCount"] == correct and after["grade"] == grade
assert after["gradeName"] == ["two", "three", "four", "five"][grade - 2]
PY
