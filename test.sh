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

# The Windows build, cross-compiled and run under Wine.
test_windows() {
    source scripts/windows.sh
    install_packages "${windows_packages[@]}" "${test_packages[@]}"
    build_windows_dependencies build-windows/dependencies
    start_wine build-windows/wine
    configure build-windows -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
        -DCMAKE_FIND_ROOT_PATH="$PWD/build-windows/dependencies/prefix" \
        -DBRONTAL_BUILD_TESTS=ON -DBRONTAL_WARNINGS_AS_ERRORS=ON
    build build-windows
    run_tests build-windows
    compare_libraries build/Library build-windows/Library
}

# Each build's tests load the library that it generated. When the two are the same to the byte, the presets, samples
# and database that one platform writes are what the other reads.
compare_libraries() {
    if [ ! -d "$1" ]; then
        echo "No $1 to compare with: run ./test.sh first."
        return
    fi
    diff -r "$1" "$2"
    echo "The libraries of both platforms are the same."
}

case "${1:-}" in
    "") test_release ;;
    windows) test_windows ;;
    *)
        echo "usage: $0 [windows]" >&2
        exit 2
        ;;
esac
