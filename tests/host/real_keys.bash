# What the tests that work the real program by its keys share: a scratch home, waiting, keys and the demo's file.
# Sourced; the caller starts the X server.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb

# eventually EXPECTED COMMAND...
eventually() {
    local seen deadline=$((SECONDS + 60))
    until seen=$("${@:2}" 2>&1) && [[ $seen == $1 ]]; do
        if ((SECONDS > deadline)); then
            echo "line ${BASH_LINENO[-2]}: expected \"$1\", saw \"$seen\"" >&2
            exit 1
        fi
        sleep 0.05
    done
}

keys() { xdotool key --delay 0 "$@"; }
text() { xdotool type --delay 0 "$1"; }
front_window() { xdotool getwindowfocus -f; }
in_front() { eventually "$1" xdotool getwindowfocus -f getwindowname; }
turn_to() { xdotool windowraise "$1" windowfocus "$1" && eventually "$1" front_window; }
stored() { eventually "$2" sqlite3 "$work/korva/demo.db" "$1"; }

start() {
    "$korva" "$@" &
    program=$!
    in_front 'Sign in to KORVA'
}

leave() {
    turn_to "$main"
    keys ctrl+q
    wait "$program"
}

on_own_display() {
    Xvfb -displayfd 3 -screen 0 1366x768x24 -noreset 3>"$work/display" 2>/dev/null &
    eventually '[0-9]*' cat "$work/display"
    export DISPLAY=:$(<"$work/display")
}
