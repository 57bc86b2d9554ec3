# Shared by the scripts that drive the program on an X server: source it, do not run it.

# Under xvfb-run on a loaded machine, the command may start before its server takes connections.
wait_for_display() {
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the X server $DISPLAY took no connection" >&2
    return 1
}

# The waits are bounded at about 30 s: a window or a file that is late on a loaded machine comes,
# one that never comes fails the test well within its time limit.
window_of() { # pid title: the visible window of that process with that title
    for _ in $(seq 300); do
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

type_at() { # window x y text: replaces the text of the field at x, y
    xdotool mousemove --window "$1" "$2" "$3" click 1
    xdotool key ctrl+a
    xdotool type --delay 10 "$4"
}

focus() { # window: as a window manager would give it the focus
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# answered FOLDER COUNT: waits until the one attempt file in FOLDER holds COUNT answers, which the
# test-taking program writes before it shows the next screen; fails on a file that is not valid
# JSON at any moment it is looked at.
answered() {
    python3 - "$1" "$2" <<'PY'
import glob, json, sys, time
folder, wanted = sys.argv[1], int(sys.argv[2])
for _ in range(300):
    files = glob.glob(folder + "/*.json")
    if len(files) == 1:
        with open(files[0], encoding="utf-8") as f:
            attempt = json.load(f)  # raises on a torn file
        if len(attempt["questions"]) == wanted:
            sys.exit(0)
    time.sleep(0.1)
sys.exit("the attempt did not reach %d answers" % wanted)
PY
}
