# Gives the script that reads it a folder, $scratch, and an X display of its own, until it ends.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local what=$1
    shift
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    fail "waited in vain for $what"
}

Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually "the display" test -s "$scratch/display"
export DISPLAY=":$(<"$scratch/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
