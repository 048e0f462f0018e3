#!/bin/sh
# Runs a command on a fresh Xvfb display; exits 77 (skipped) when xvfb-run is not installed.
command -v xvfb-run >/dev/null 2>&1 || exit 77
exec xvfb-run -a -s '-screen 0 1280x1024x24' "$@"
