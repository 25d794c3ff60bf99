#!/usr/bin/env bash
# Starts the program; without a display it says so and uses a virtual one.
set -euo pipefail
program="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): starting Lintabo on a virtual display (Xvfb)."
  echo "Take a look with: DISPLAY=:99 import -window root shot.png   (:99 or the next free display; Ctrl+C ends)"
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" "$program"
fi
exec "$program"
