#!/usr/bin/env bash
# Writes the LV2 bundle's description as the build does, and checks that the step reaches for no X server: neither
# with DISPLAY unset, where JUCE would take :0, nor with DISPLAY naming the live desktop that the tests run on.
# usage: lv2-manifest-test.sh WRITER PLUGIN
set -euo pipefail

writer=$1
plugin=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The step writes its files beside the library that it is given.
cp "$plugin" "$scratch/libBrontal.so"

for display in "" "${DISPLAY:?the test needs a desktop}"; do
    case="with DISPLAY ${display:-unset}"
    rm -f "$scratch"/*.ttl
    environment=(-u DISPLAY)
    [ -z "$display" ] || environment=(DISPLAY="$display")

    env "${environment[@]}" strace -f -qq -e trace=connect -o "$scratch/connections" \
        "$writer" "$scratch/libBrontal.so" || { echo "FAILED: $case, the step ends with status $?" >&2; exit 1; }

    # A display is a Unix socket below /tmp/.X11-unix or a TCP port from 6000 on.
    if grep -E 'X11-unix|sin6?_port=htons\(6[0-9]{3}\)' "$scratch/connections" >&2; then
        echo "FAILED: $case, the step connects to an X server" >&2
        exit 1
    fi
    for file in manifest dsp ui; do
        [ -s "$scratch/$file.ttl" ] || { echo "FAILED: $case, no $file.ttl is written" >&2; exit 1; }
    done
    grep -q 'ui:resize ,' "$scratch/ui.ttl" || { echo "FAILED: $case, the editor is not offered as resizable" >&2; exit 1; }
done
echo "The LV2 description is written without a display."
