# Shared by the scripts that drive the program on an X server: source it, do not run it.

# On a loaded machine xvfb-run may go on before its server takes connections.
wait_for_display() {
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
}

window_of() { # pid title: the visible window of that process with that title
    for _ in $(seq 100); do
        if id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1) &&
            [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window titled '$2' appeared" >&2
    return 1
}

focus() { # window: as a window manager would give it the focus
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}
