#!/usr/bin/env bash
# Drags a test file from another program onto the main window's edit fields with the pointer, as
# a desktop does (XDND, not events sent to the window): each drop must open the test rather than
# type the file's address into the field. The author then edits the name and saves; the saved
# file shows that the dropped test was opened. Text dragged the same way still goes into a field.
# usage: drop-file.sh PROGRAM DRAGSOURCE    (run on an X server: on-xserver.sh)
set -euo pipefail
program=$1
dragsource=$2
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# The program keeps its recovery files and settings there, never in the real home.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

# shellcheck source=xwindows.sh
. "$(dirname "$0")/xwindows.sh"
wait_for_display

# One question whose text no new test has, so the saved file tells an opened test apart.
write_test() {
    printf '[test]\r\nname=Dropped\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=0\r\nqcnt=1\r\n' >"$1"
    printf 'max2=0\r\nmax3=0\r\nmax4=0\r\nres2=two\r\nres3=three\r\nres4=four\r\nres5=five\r\n' >>"$1"
    printf '[q1]\r\nindex_=1\r\nacount=2\r\narigth=1;\r\ntime__=30\r\nimage_=0\r\n' >>"$1"
    printf 'qtext_=From the dropped file\r\nans1=right\r\nans2=wrong\r\n' >>"$1"
}

# drag_onto WINDOW X Y DRAGSOURCE_ARGUMENTS…: starts the drag source with those arguments and
# drags from it with the pointer to X, Y in WINDOW, where the mouse button is let go.
drag_onto() {
    local window=$1 x=$2 y=$3 source
    shift 3
    "$dragsource" "$@" &
    pids+=($!)
    source=$(window_of "${pids[-1]}" "Drag source")
    xdotool mousemove --window "$source" 60 60 mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$source" $((60 + step * 4)) 60
        sleep 0.05
    done
    for step in 1 2 3 4 5; do
        xdotool mousemove --window "$window" "$x" $((y + step - 5))
        sleep 0.1
    done
    xdotool mouseup 1
}

# field x y: the place of each edit field in the main window
for target in "name 300 66" "description 300 135" "grade-name 300 295"; do
    read -r field x y <<<"$target"
    file=$work/$field.tsf
    write_test "$file"
    "$program" &
    pids+=($!)
    props=$(window_of "${pids[-1]}" Quorvex)
    drag_onto "$props" "$x" "$y" "$file"
    sleep 0.5

    focus "$props"
    xdotool mousemove --window "$props" 300 66 click 1 # "Название теста"
    xdotool key End
    xdotool type --delay 10 " edited"
    xdotool key ctrl+e
    editor=$(window_of "${pids[-2]}" "Редактирование вопросов")
    focus "$editor"
    xdotool key ctrl+w # "Готово"
    for _ in $(seq 50); do
        xdotool search --all --onlyvisible --pid "${pids[-2]}" --name '^Редактирование вопросов$' \
            >/dev/null 2>&1 || break
        sleep 0.1
    done
    focus "$props"
    xdotool key ctrl+s
    for _ in $(seq 100); do
        grep -qa $'^name=Dropped edited\r$' "$file" && break
        sleep 0.1
    done
    if ! grep -qa $'^name=Dropped edited\r$' "$file" ||
        ! grep -qa $'^qtext_=From the dropped file\r$' "$file"; then
        echo "the test dropped on the $field field was not opened:" >&2
        grep -a '^name=' "$file" >&2
        exit 1
    fi
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    pids=()
done

# Text dragged from another program onto a field with the pointer still goes in as text.
"$program" &
pids+=($!)
props=$(window_of "${pids[-1]}" Quorvex)
words="Words dragged from a text editor"
drag_onto "$props" 300 135 --text "$words" # the description
for _ in $(seq 100); do
    grep -rqsE "\"description\": ?\"$words\"" "$XDG_STATE_HOME/quorvex/unsaved" && break
    sleep 0.1
done
grep -rqsE "\"description\": ?\"$words\"" "$XDG_STATE_HOME/quorvex/unsaved" || {
    echo "the dragged text did not go into the description:" >&2
    cat "$XDG_STATE_HOME"/quorvex/unsaved/*.json >&2 || true
    exit 1
}
echo "drop-file: a test dropped on each edit field opened, and dragged text went in"
