#!/usr/bin/env bash
# Builds the picture program and renders the window offscreen into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target tessarin_screenshots -j"$(nproc)"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
  XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
  "$build/tests/ui/tessarin_screenshots" docs/screenshots
