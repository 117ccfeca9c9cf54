#!/usr/bin/env bash
# Runs a command with a virtual screen, a window manager, a silent JACK server and a home of its own, and stops
# them again. Several can run side by side.
set -euo pipefail

scratch=$(mktemp -d)
servers=()

# Whether a process runs. One that has ended but is not yet waited for takes signals still, but counts as ended.
is_running() {
    local state
    state=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    state=${state##*) }
    [ "${state%% *}" != Z ]
}

# Each server has ten seconds to end once asked; one that has hung is ended, and fails the run.
stop() {
    local status=$? hung=0
    for ((i = ${#servers[@]} - 1; i >= 0; i--)); do
        kill "${servers[i]}" 2>/dev/null || true
        for _ in $(seq 100); do
            is_running "${servers[i]}" || break
            sleep 0.1
        done
        if is_running "${servers[i]}"; then
            kill -9 "${servers[i]}" 2>/dev/null || true
            echo "A server of the desktop did not end when asked:" >&2
            cat "$scratch"/*.log >&2
            hung=1
        fi
        wait "${servers[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
    ((hung == 0)) || exit $((status == 0 ? 1 : status))
}
trap stop EXIT

wait_for() {
    local what=$1
    shift
    for _ in $(seq 300); do
        timeout 10 "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "$what did not start:" >&2
    cat "$scratch"/*.log >&2
    exit 1
}

export HOME="$scratch/home"
mkdir "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME WAYLAND_DISPLAY
# Mesa keeps its shader cache in the home that the password database names unless this says otherwise, and the sound
# system its sockets in a new folder of /tmp at every start unless it has a runtime folder.
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The desktop's own programs write into their home whenever they like: the window manager its log, fontconfig a cache
# of the fonts whose system cache is stale. So they, and the programs that ask whether they are ready, have a home of
# their own, apart from the one that the command gets and its tests watch.
desktop_home="$scratch/desktop"
mkdir "$desktop_home"
desktop=(env HOME="$desktop_home" XDG_CACHE_HOME="$desktop_home/.cache" XDG_CONFIG_HOME="$desktop_home/.config"
    XDG_DATA_HOME="$desktop_home/.local/share")

# shellcheck disable=SC2086
"${desktop[@]}" Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset ${XVFB_OPTIONS:-} \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
servers+=($!)
wait_for "The virtual screen" test -s "$scratch/display"
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

"${desktop[@]}" openbox >"$scratch/openbox.log" 2>&1 &
servers+=($!)
wait_for "The window manager" "${desktop[@]}" wmctrl -m

# JACK has room for eight server names on a machine, and only takes a name back when it is used again.
export JACK_DEFAULT_SERVER="brontal${DISPLAY#:}" JACK_NO_AUDIO_RESERVATION=1 JACK_NO_START_SERVER=1
if [ -z "${WITHOUT_JACK:-}" ]; then
    "${desktop[@]}" jackd --name "$JACK_DEFAULT_SERVER" --no-realtime -d dummy --rate 48000 --period 1024 >"$scratch/jack.log" 2>&1 &
    servers+=($!)
    wait_for "The audio server" "${desktop[@]}" jack_lsp
fi

"$@"
