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
    # Wine hands the foreground from one process to another at its own pace, and JUCE closes a menu whose process has
    # lost it, so a test that drives menus can lose one to a test beside it. Such a test gets a second run; a crash or
    # a hang fails both.
    run_tests build-windows --repeat until-pass:2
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

# The test suite under AddressSanitizer with UndefinedBehaviorSanitizer, and then under ThreadSanitizer. The products
# are left out: they hold the same code, and the plain run already plays them.
test_sanitized() {
    install_packages "${build_packages[@]}" "${test_packages[@]}"
    local suppressions=$PWD/tests/sanitizers

    configure build-asan -DBRONTAL_BUILD_TESTS=ON -DBRONTAL_WARNINGS_AS_ERRORS=ON -DBRONTAL_SANITIZE=address
    build build-asan brontal_tests
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
        LSAN_OPTIONS=suppressions=$suppressions/leaks.supp:print_suppressions=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$suppressions/undefined.supp \
        run_tests build-asan --label-exclude products --exclude-regex _NOT_BUILT

    configure build-tsan -DBRONTAL_BUILD_TESTS=ON -DBRONTAL_WARNINGS_AS_ERRORS=ON -DBRONTAL_SANITIZE=thread
    build build-tsan brontal_tests
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$suppressions/threads.supp \
        run_tests build-tsan --label-exclude products --exclude-regex _NOT_BUILT
}

case "${1:-}" in
    "") test_release ;;
    windows) test_windows ;;
    sanitize) test_sanitized ;;
    *)
        echo "usage: $0 [windows | sanitize]" >&2
        exit 2
        ;;
esac
