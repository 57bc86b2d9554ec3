#!/usr/bin/env bash
# Starts the real program on an X server (xcb, not offscreen), opens the question editor, closes
# both windows as an author would and expects a clean exit. On the way it opens the save dialog,
# which must carry its Russian title. A FILE is passed on the command line, as a file manager
# passes a double-clicked test, and must open without an error box. With SCREENSHOT_DIR set, it
# leaves pictures of the windows there.
# usage: xvfb-smoke.sh PROGRAM [FILE]    (run on an X server: on-xserver.sh)
set -euo pipefail
program=$1
file=${2:-}
export QT_QPA_PLATFORM=xcb
# The editor opened and closed unsaved leaves a recovery file, and the dialogs leave their
# folders in the settings; neither may reach the next run or the real home.
XDG_STATE_HOME=$(mktemp -d)
XDG_CONFIG_HOME=$XDG_STATE_HOME/config
export XDG_STATE_HOME XDG_CONFIG_HOME

press() { # window keys: the window gets the focus first, as a window manager would give it
    focus "$1"
    xdotool key "$2"
}

click_at() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

shoot() { # window name
    if [ -n "${SCREENSHOT_DIR:-}" ]; then
        sleep 0.5
        import -window "$1" "$SCREENSHOT_DIR/$2.png"
    fi
}

# shellcheck source=xwindows.sh
. "$(dirname "$0")/xwindows.sh"
wait_for_display

"$program" ${file:+"$file"} &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_STATE_HOME"' EXIT

props=$(window_of $pid Quorvex)
shoot "$props" props
if [ -n "$file" ]; then
    sleep 1
    # The message boxes carry the program's name too: any such window but the main one.
    if xdotool search --onlyvisible --name "^quorvex\$" 2>/dev/null | grep -vx "$props" >/dev/null; then
        echo "opening $file from the command line showed an error box" >&2
        exit 1
    fi
fi
click_at "$props" 300 178 # into "Сохранять в"
press "$props" alt+Down    # the browse button's save dialog
dialog=$(window_of $pid "Сохранить тест как")
shoot "$dialog" save-dialog
press "$dialog" Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Сохранить тест как\$" >/dev/null 2>&1 || break
    sleep 0.1
done
press "$props" ctrl+e # "Редактирование вопросов"
editor=$(window_of $pid "Редактирование вопросов")
shoot "$editor" question
press "$editor" ctrl+w # "Готово"
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Редактирование вопросов\$" >/dev/null 2>&1 || break
    sleep 0.1
done
press "$props" ctrl+q # "Закрыть"

for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        trap 'rm -rf "$XDG_STATE_HOME"' EXIT
        wait "$pid"
        echo "smoke: the program started, opened the editor and exited cleanly"
        exit 0
    fi
    sleep 0.1
done
echo "the program did not exit after its window was closed" >&2
exit 1
