#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Arguments go to ctest, for example: ./test.sh -R Package
set -euo pipefail
cd "$(dirname "$0")"

# Node.js runs the browser-side player's tests, Chromium its browser test; npm comes with some Node.js builds.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev sox imagemagick nodejs chromium)
command -v npm >/dev/null || test_packages+=(npm)
scripts/install-packages.sh "${test_packages[@]}"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DVORLANES_SANITIZE=ON -DVORLANES_WERROR=ON
cmake --build build-test
# playwright-core, as the lockfile pins it, for driving Chromium.
if ! cmp -s player/package-lock.json build-test/player-node/package-lock.json; then
    mkdir -p build-test/player-node
    cp player/package.json player/package-lock.json build-test/player-node/
    npm ci --prefix build-test/player-node --no-audit --no-fund --loglevel=error
fi
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$(nproc)" "$@"
