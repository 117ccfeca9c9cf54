#!/usr/bin/env bash
# Builds the Release benchmark and runs it on a virtual screen, against the chain of plug-ins that it measures
# itself by. Any arguments go to the benchmark: "render FOLDER" keeps renders, "compare FOLDER" checks against them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages "${build_packages[@]}" "${test_packages[@]}" calf-plugins
configure build -DBRONTAL_BUILD_TESTS=ON
build build brontal_bench

WITHOUT_JACK=1 scripts/with-desktop.sh build/bench/brontal_bench "$@"
