#!/usr/bin/env bash
# Installs what is missing, builds Vorlanes and starts it. Arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/scripts/install-packages.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build"

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
    echo "Vorlanes is built, but there is no display to show it on." >&2
    echo "Start it from a desktop session, or on a virtual one (package xvfb):" >&2
    echo "    xvfb-run -s '-screen 0 1280x800x24' ./run.sh" >&2
    exit 1
fi
exec "$root/build/vorlanes/Vorlanes" "$@"
