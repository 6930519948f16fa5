#!/usr/bin/env bash
# Installs what the program and its tests need on Debian 12.
set -euo pipefail
packages=(build-essential cmake pkg-config freeglut3-dev libglew-dev libglu1-mesa-dev libx11-dev zlib1g-dev console-data
          libgtest-dev libbenchmark-dev)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(xvfb xauth xdotool x11-apps imagemagick clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
