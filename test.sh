#!/usr/bin/env bash
# Builds Brontal and runs every test, with the virtual screen and the audio server that they need.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

# run_tests FOLDER [CTest options]
run_tests() {
    local folder=$1
    shift
    WITHOUT_JACK=1 scripts/with-desktop.sh ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

test_release() {
    install_packages "${build_packages[@]}" "${test_packages[@]}"
    configure build -DBRONTAL_BUILD_TESTS=ON -DBRONTAL_WARNINGS_AS_ERRORS=ON
    build build
    run_tests build
}

case "${1:-}" in
    "") test_release ;;
    *)
        echo "usage: $0" >&2
        exit 2
        ;;
esac
