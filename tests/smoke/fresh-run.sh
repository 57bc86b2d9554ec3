#!/usr/bin/env bash
# After a save the run is over: "Открыть другой тест…" starts a new instance of the real program
# with the chosen file, "Новый тест" one with none, and each time the instance that asked closes.
# The instance given the file must have read it: its save keeps the question the first one wrote.
# usage: fresh-run.sh PROGRAM    (run on an X server: on-xserver.sh)
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# The program keeps its recovery files and settings there, never in the real home.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
test_file=$work/first.tsf
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=xwindows.sh
. "$(dirname "$0")/xwindows.sh"
wait_for_display

saved_with() { # text: waits until the test file holds that line
    for _ in $(seq 100); do
        grep -qaF -- "$1" "$test_file" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "the test file never held '$1'" >&2
    return 1
}

ended() { # pid: waits until that instance has exited
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "the instance $1 did not close" >&2
    return 1
}

next_instance() { # pid: the process of a main window that another instance than pid shows
    for _ in $(seq 100); do
        for id in $(xdotool search --all --onlyvisible --name '^Quorvex$' 2>/dev/null); do
            owner=$(xdotool getwindowpid "$id" 2>/dev/null) || continue
            if [ "$owner" != "$1" ]; then
                echo "$owner"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "no other instance showed its window" >&2
    return 1
}

arguments_of() { # pid: its command line after the program, one argument a line
    tr '\0' '\n' <"/proc/$1/cmdline" | tail -n +2
}

# edit_and_save pid name question: the header's name, question 1's text when given, then the save.
edit_and_save() {
    local props editor
    props=$(window_of "$1" Quorvex)
    focus "$props"
    type_at "$props" 300 66 "$2" # "Название теста"
    xdotool key ctrl+e           # "Редактирование вопросов"
    editor=$(window_of "$1" "Редактирование вопросов")
    focus "$editor"
    [ -z "$3" ] || type_at "$editor" 300 80 "$3"
    xdotool key ctrl+w # "Готово"
    focus "$props"
    xdotool key ctrl+s # "Сохранить тест"
}

"$program" &
first=$!
pids+=("$first")
props=$(window_of $first Quorvex)
focus "$props"
type_at "$props" 300 178 "$test_file" # "Сохранять в", typed
edit_and_save $first "First run" "Written by the first"
saved_with $'qtext_=Written by the first\r'

# Файл → "Открыть другой тест…", the menu's second entry, and the file named in Qt's dialog.
focus "$props"
xdotool key F10 Return Down Return
dialog=
for _ in $(seq 100); do
    dialog=$(xdotool search --all --onlyvisible --pid $first --name . 2>/dev/null | grep -vx "$props" | head -n 1) || true
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || {
    echo "no dialog to choose the other test in" >&2
    exit 1
}
focus "$dialog"
xdotool type --delay 10 "$test_file"
xdotool key Return
second=$(next_instance $first)
pids+=("$second")
ended $first
[ "$(arguments_of "$second")" = "$(printf -- '--\n%s' "$test_file")" ] || {
    echo "the new instance was not started with the chosen test: $(arguments_of "$second")" >&2
    exit 1
}
edit_and_save "$second" "Second run" ""
saved_with $'name=Second run\r'
grep -qa $'^qtext_=Written by the first\r$' "$test_file" || {
    echo "the new instance had not read the chosen test" >&2
    exit 1
}

# Файл → "Новый тест": a fresh instance, given no file.
focus "$(window_of "$second" Quorvex)"
xdotool key ctrl+n
third=$(next_instance "$second")
pids+=("$third")
ended "$second"
[ -z "$(arguments_of "$third")" ] || {
    echo "the fresh instance was given arguments: $(arguments_of "$third")" >&2
    exit 1
}
focus "$(window_of "$third" Quorvex)"
xdotool key ctrl+q # "Выход"
ended "$third"
echo "fresh-run: each fresh run was a new instance, with its file, and the old one closed"
