#!/usr/bin/env bash
# Drives the real application as a user would. Runs on a desktop of its own: see scripts/with-desktop.sh.
# usage: application-test.sh SCENARIO APPLICATION [ARGUMENTS]
set -euo pipefail

scenario=$1
application=("${@:2}")
properties=$HOME/.config/Brontal/Brontal.settings
said=$HOME/said.log # What a started application writes on its standard output and error.
export BRONTAL_LIBRARY="$HOME/Ma bibliothèque"

# fail WHAT [SEEN]
fail() {
    echo "FAILED: $1" >&2
    [ -z "${2:-}" ] || echo "    saw: ${2//$'\n'/$'\n'    saw: }" >&2
    [ ! -s "$said" ] || sed 's/^/    it said: /' "$said" >&2
    exit 1
}

# eventually WHAT COMMAND...: fails with what the command last printed.
eventually() {
    local what=$1 deadline=$((SECONDS + 60)) seen
    shift
    until seen=$("$@" 2>&1); do
        ((SECONDS < deadline)) || fail "$what" "$seen"
        sleep 0.2
    done
}

choose_jack() {
    mkdir -p "$(dirname "$properties")"
    echo '<PROPERTIES><VALUE name="audioSetup">
              <DEVICESETUP deviceType="JACK" audioOutputDeviceName="system"/>
          </VALUE></PROPERTIES>' >"$properties"
}

start() {
    "${application[@]}" >>"$said" 2>&1 &
    process=$!
    trap 'kill -9 $process ${pulse:-} 2>/dev/null || true' EXIT
    eventually "the window opens" xdotool search --onlyvisible --name '^Brontal$'
    window=$(xdotool search --onlyvisible --name '^Brontal$')
    timeout 60 xdotool windowactivate --sync "$window"
}

has_ended() { ! kill -0 "$process"; }

quit() {
    wmctrl -i -c "$window"
    eventually "the application ends" has_ended
    wait "$process" || fail "the application ended with status $?"
}

geometry() { xwininfo -id "$window" | awk '/Absolute|Width|Height/ { printf "%s ", $NF }'; }
has_geometry() {
    local now
    now=$(geometry)
    echo "$now"
    # shellcheck disable=SC2053 # A pattern.
    [[ $now == $1 ]]
}
is_connected() { timeout 10 jack_lsp -c system:playback_1 | grep Brontal; }

# The editor lies below a menu bar of 20 pixels.
click() {
    xdotool mousemove --window "$window" "$1" $(($2 + 20))
    sleep 0.3
    xdotool click 1
    sleep 0.3
}

# The highest magnitude that the server hears from the application in a second, in 16 bits. Fails when the server
# cannot record it, which is neither sound nor silence.
level_heard() {
    timeout 10 jack_rec -f "$HOME/heard.wav" -d 1 -b 16 Brontal:out_1 >/dev/null || return
    od -A n -v -t d2 -j 44 "$HOME/heard.wav" |
        awk '{ for (i = 1; i <= NF; i++) if ($i > peak || -$i > peak) peak = $i < 0 ? -$i : $i } END { print peak + 0 }'
}

server_hears_sound() {
    local level
    level=$(level_heard) || return
    echo "a peak of $level"
    ((level > 3000))
}

server_hears_silence() {
    local level
    level=$(level_heard) || return
    echo "a peak of $level"
    ((level <= 3000))
}

# recording NAME: a take in Recordings whose name matches, or what is there instead.
recording() {
    compgen -G "$BRONTAL_LIBRARY/Recordings/$1" && return
    ls -l "$BRONTAL_LIBRARY/Recordings"
    false
}

# A take is named after its sound, and once it has ended after its note too.
has_take() { recording "G1-$1 (*).wav"; }
has_open_take() { recording "$1 (*).wav"; }

# peak_of_take FILE FROM TO: the highest magnitude of the first channel of a recorded 24-bit take, between two
# times in tenths of a second.
peak_of_take() {
    local format data channels bytes_per_second
    format=$(grep -abo 'fmt ' "$1" | head -1 | cut -d: -f1)
    data=$(grep -abo 'data' "$1" | head -1 | cut -d: -f1)
    channels=$(od -A n -t u2 -j $((format + 10)) -N 2 "$1")
    bytes_per_second=$(od -A n -t u4 -j $((format + 16)) -N 4 "$1")
    od -A n -v -t u1 -j $((data + 8 + bytes_per_second * $2 / 10)) -N $((bytes_per_second * ($3 - $2) / 10)) "$1" |
        tr -s ' ' '\n' | grep . | awk -v frame=$((3 * channels)) '
            (NR - 1) % frame < 3 { sample += $1 * 256 ^ ((NR - 1) % frame) }
            (NR - 1) % frame == 2 { if (sample >= 2 ^ 23) sample -= 2 ^ 24; if (sample < 0) sample = -sample
                                    if (sample > peak) peak = sample; sample = 0 }
            END { print int(peak) }'
}

comes_back_where_it_was_with_its_device() {
    choose_jack
    start
    eventually "the window fits the editor" has_geometry "* * 960 720 "
    eventually "the application reaches the server" is_connected
    xdotool windowmove "$window" 200 150
    eventually "the window moves" has_geometry "20? 1?? 960 720 "
    sleep 1
    local before
    before=$(geometry)
    quit

    grep -q filterState "$properties" || fail "the sound is saved"
    start
    eventually "the window comes back at $before" has_geometry "$before"
    eventually "the device comes back" is_connected
    quit
}

plays_and_records_a_computer_key() {
    # The installed library, whose first sound is a drum that fades while it is held.
    cp -R "$INSTALLED_LIBRARY" "$BRONTAL_LIBRARY"
    choose_jack
    start
    eventually "the application reaches the server" is_connected
    local seen
    seen=$(server_hears_silence 2>&1) || fail "it is silent at first" "$seen"

    click 550 572 # The drive knob, which is to leave the keys to the instrument
    click 635 37  # The record button
    xdotool keydown h
    eventually "the key sounds" server_hears_sound
    eventually "the take starts" has_open_take anchor
    sleep 2 # The desktop repeats a held key from about half a second on: the note must not start again.
    xdotool keyup h
    # The drum has nearly faded by now: only the name of the take shows that its note has ended.
    eventually "the note ends" server_hears_silence
    eventually "the take is named after its note" has_take anchor
    local take attack held
    take=$(has_take anchor)
    attack=$(peak_of_take "$take" 0 3)
    held=$(peak_of_take "$take" 20 25)
    ((held > 0 && held * 2 < attack)) || fail "the held note fades from $attack, and does not stay at $held"
    quit
}

opens_without_a_device_or_opengl() {
    start
    sleep 3 # OpenGL would be attached by now.
    xdotool key h
    quit
    [ -s "$BRONTAL_LIBRARY/settings.xml" ] || fail "the settings are in the chosen library"
    # No sound server runs here: looking for one is no fault to report.
    [ ! -s "$said" ] || fail "it says nothing"
}

# Everything in the home, the library included, with its size and time.
home_as_it_is() { find "$HOME" -printf '%p %s %T@\n' | sort; }

# start_without_display DISPLAY [X Y]: the application, with that display or none, and a stored window position or
# none. It cannot show itself there, nor be told to end: it must say why and end at once.
start_without_display() {
    local case="with DISPLAY ${1:-unset} and ${2:-no} window position" variable=(-u DISPLAY) before said status=0
    [ -z "$1" ] || variable=("DISPLAY=$1")
    rm -f "$properties"
    if [ -n "${2:-}" ]; then
        mkdir -p "$(dirname "$properties")"
        echo "<PROPERTIES><VALUE name=\"windowX\" val=\"$2\"/><VALUE name=\"windowY\" val=\"$3\"/></PROPERTIES>" \
            >"$properties"
    fi
    before=$(home_as_it_is)

    said=$(env "${variable[@]}" timeout 20 "${application[@]}" 2>&1 >/dev/null) || status=$?
    ((status == 1)) || fail "$case, it ends with status 1, not $status" "$said"
    [[ $said != *$'\n'* && $said == *display*DISPLAY* ]] || fail "$case, it says in one line that it needs a display" "$said"
    [ "$(home_as_it_is)" = "$before" ] || fail "$case, it touches no file" "$(diff <(echo "$before") <(home_as_it_is))"
}

refuses_to_start_without_a_display() {
    start_without_display ""
    start_without_display "" 200 150
    start_without_display "no server" 200 150
}

# Under Wine: a sound server with a silent output, and the screen in pictures, kept in BRONTAL_SCREENSHOTS.
start_pulse() {
    export PULSE_SERVER=unix:$HOME/pulse.socket XDG_RUNTIME_DIR=$HOME
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
        -L "module-native-protocol-unix socket=$HOME/pulse.socket auth-anonymous=1" \
        -L "module-null-sink sink_name=silent" >"$HOME/pulse.log" 2>&1 &
    pulse=$!
    eventually "the sound server starts" timeout 10 pactl info
}

# Half a second of the output. The recorder is cut off by the end of the pipe.
pulse_hears_sound() {
    (timeout 5 parec --raw --format=s16le --channels=1 --device=silent.monitor || true) | head -c 48000 |
        od -A n -v -t d2 | awk '{ for (i = 1; i <= NF; i++) if ($i > 3000 || $i < -3000) loud = 1 } END { exit ! loud }'
}

screenshot() { import -window "$window" "$BRONTAL_SCREENSHOTS/$1.png"; }
differs() { ! compare -metric AE "$BRONTAL_SCREENSHOTS/$1.png" "$BRONTAL_SCREENSHOTS/$2.png" null: 2>/dev/null; }

# OpenGL draws nothing but black under Wine on a virtual screen.
opens_repaints_plays_a_computer_key_and_quits() {
    mkdir -p "$BRONTAL_LIBRARY" "$BRONTAL_SCREENSHOTS"
    echo '<settings><VALUE name="opengl_disabled" val="1"/><VALUE name="interface_zoom_factor" val="1"/></settings>' \
        >"$BRONTAL_LIBRARY/settings.xml"
    start_pulse
    start
    sleep 3
    screenshot opened

    click 635 37 # The record button
    xdotool keydown h
    eventually "the key sounds" pulse_hears_sound
    eventually "the take starts" has_open_take default
    sleep 1
    screenshot playing
    differs opened playing || fail "the window repaints"
    xdotool keyup h
    eventually "the take is named after its note" has_take default
    quit
    kill "$pulse"
}

"$scenario"
