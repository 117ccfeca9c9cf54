#!/usr/bin/env bash
# Builds Brontal, installs its library and its plug-ins for the current user, and starts the application.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages "${build_packages[@]}"
configure build -DBRONTAL_BUILD_TESTS=OFF
build build

# install_plugin BUNDLE FOLDER
install_plugin() {
    mkdir -p "$2"
    # A host that has the old one loaded keeps its own copy of a file that is removed, but not of one overwritten.
    cp -R --remove-destination "$1" "$2/"
}

products=build/Brontal_artefacts/Release
build/tools/brontal_library install build/Library
install_plugin $products/VST3/Brontal.vst3 "$HOME/.vst3"
install_plugin $products/LV2/Brontal.lv2 "$HOME/.lv2"

exec $products/Standalone/Brontal
