#!/usr/bin/env bash
# Times the desktop application's start and end on a library: from the start of the program until its window is on
# show, and from the request to close until the program has ended. Runs on a desktop of its own, each time on a fresh
# copy of the library, which stays as it was.
# usage: scripts/with-desktop.sh bench/large-library/measure-application.sh APPLICATION LIBRARY [ROUNDS]
set -euo pipefail

application=$1
library=$2
rounds=${3:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

milliseconds() { echo $(($(date +%s%N) / 1000000)); }

for ((round = 1; round <= rounds; round++)); do
    rm -rf "$scratch/library"
    cp -r "$library" "$scratch/library"

    start=$(milliseconds)
    BRONTAL_LIBRARY="$scratch/library" "$application" &
    process=$!
    until window=$(xdotool search --onlyvisible --name '^Brontal$' 2>/dev/null); do
        kill -0 "$process" || exit 1
        sleep 0.01
    done
    shown=$(milliseconds)

    sleep 2
    wmctrl -i -c "$window"
    asked=$(milliseconds)
    wait "$process"
    ended=$(milliseconds)

    echo "round $round: window on show after $((shown - start)) ms, ended $((ended - asked)) ms after the request"
done
