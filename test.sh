#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Arguments go to ctest, for example: ./test.sh -R Package
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh libgtest-dev libgmock-dev libbenchmark-dev sox sound-icons imagemagick
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DVORLANES_SANITIZE=ON -DVORLANES_WERROR=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$(nproc)" "$@"
