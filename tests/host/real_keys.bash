# What the tests that work the real program by its keys share: a scratch home and working directory, waiting, keys
# and the demo's file. Sourced; the caller starts the X server. The program keeps its settings in the directory that
# it runs in, so no two tests may run it in the same one.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
cd "$work"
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

# The server writes its display's number once it takes clients.
on_own_display() {
    local number
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1366x768x24 -noreset 3>"$work/display" 2>/dev/null &
    read -r -t 60 number <"$work/display" || { echo 'Xvfb did not start within a minute' >&2 && exit 1; }
    export DISPLAY=:$number
}
