#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vorlanes need; does nothing when all are there.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libgif-dev openclipart-svg
    sound-icons alsa-utils
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-liberation fonts-ipafont-gothic
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed* ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
