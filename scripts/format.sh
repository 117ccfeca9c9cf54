#!/usr/bin/env bash
# Formats the sources. With --check, only fails if that would change one.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)

git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -n 32 -P 4 clang-format "${mode[@]}"
