#!/usr/bin/env bash
# Kills the program with SIGKILL while the author is in the question editor, starts it again and
# restores the unsaved test from the start-up offer: the header and the stored question must come
# back, ready to save.
# usage: kill-recover.sh PROGRAM    (run on an X server: on-xserver.sh)
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# The program keeps its recovery files and settings there, never in the real home.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

# shellcheck source=xwindows.sh
. "$(dirname "$0")/xwindows.sh"
wait_for_display

# stored TEXT: waits until the recovery file holds TEXT.
stored() {
    for _ in $(seq 100); do
        grep -rqsF -- "$1" "$XDG_STATE_HOME/quorvex/unsaved" && return 0
        sleep 0.1
    done
    echo "the recovery file never held '$1'" >&2
    return 1
}

"$program" &
pid=$!
props=$(window_of $pid Quorvex)
focus "$props"
type_at "$props" 300 66 "Killed test" # "Название теста"
stored "Killed test"
type_at "$props" 300 178 "$work/killed.tsf" # "Сохранять в", typed
stored "killed.tsf"
xdotool key ctrl+e # "Редактирование вопросов"
editor=$(window_of $pid "Редактирование вопросов")
focus "$editor"
type_at "$editor" 300 80 "Survives the kill" # the question text
xdotool key ctrl+Return # "Далее" stores question 1
stored "Survives the kill"
kill -KILL $pid
wait $pid 2>/dev/null || true

"$program" &
pid=$!
offer=$(window_of $pid Quorvex)
# The main window shows once the offer is answered; a key pressed before the box had the focus
# is pressed again.
props=
for attempt in $(seq 50); do
    shown=$(xdotool search --all --onlyvisible --pid $pid --name '^Quorvex$' 2>/dev/null) || true
    props=$(grep -vx "$offer" <<<"$shown" | head -n 1) || true
    [ -n "$props" ] && break
    if [ $((attempt % 10)) = 1 ] && grep -qx "$offer" <<<"$shown"; then
        focus "$offer" || true
        xdotool key Return # "Восстановить", the offer's default
    fi
    sleep 0.1
done
[ -n "$props" ] || {
    echo "the main window did not follow the offer" >&2
    exit 1
}
focus "$props"
xdotool key ctrl+s # "Сохранить тест", shown: the restored run has its table
for _ in $(seq 100); do
    [ -s "$work/killed.tsf" ] && break
    sleep 0.1
done
grep -qa $'^name=Killed test\r$' "$work/killed.tsf" || {
    echo "the restored header was not saved" >&2
    exit 1
}
grep -qa $'^qtext_=Survives the kill\r$' "$work/killed.tsf" || {
    echo "the restored question was not saved" >&2
    exit 1
}
# The save writes the test first and removes the recovery file after it.
for _ in $(seq 50); do
    compgen -G "$XDG_STATE_HOME/quorvex/unsaved/*.json" >/dev/null || break
    sleep 0.1
done
if compgen -G "$XDG_STATE_HOME/quorvex/unsaved/*.json" >/dev/null; then
    echo "the recovery file outlived the save" >&2
    exit 1
fi
echo "kill-recover: the unsaved test came back after SIGKILL and was saved"
