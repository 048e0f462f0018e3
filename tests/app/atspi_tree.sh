#!/bin/sh
# Runs atspi_tree.py against VELMORA inside a private D-Bus session on a fresh Xvfb display, where
# the accessibility bus is started on demand. Exits 77 (skipped) when Xvfb, dbus-run-session,
# the AT-SPI bus or a Python with pyatspi is missing.
# Usage: atspi_tree.sh VELMORA
here=$(dirname "$0")
command -v xvfb-run >/dev/null 2>&1 || { echo "atspi_tree: skipped, no xvfb-run"; exit 77; }
command -v dbus-run-session >/dev/null 2>&1 || { echo "atspi_tree: skipped, no dbus-run-session"; exit 77; }
found=""
for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$launcher" ] && found=$launcher
done
[ -n "$found" ] || { echo "atspi_tree: skipped, no at-spi-bus-launcher"; exit 77; }
# The system's Python carries the distribution's pyatspi; another one first on PATH may not.
python=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || { echo "atspi_tree: skipped, no python3 with pyatspi"; exit 77; }
exec dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' \
  "$python" "$here/atspi_tree.py" "$1"
