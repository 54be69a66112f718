#!/usr/bin/env bash
# Installs what is missing, builds Tessarin and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/run -DTESSARIN_BENCH=OFF >/dev/null
cmake --build build/run --target tessarin -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  echo "Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "On a machine without a screen, run it under a virtual one:  xvfb-run -a build/run/app/tessarin" >&2
  exit 1
fi
exec build/run/app/tessarin "$@"
