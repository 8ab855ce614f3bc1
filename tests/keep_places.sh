#!/usr/bin/env bash
# Checks the places of the windows under awesome. Unlike openbox, and like the window manager of GNOME, it shifts a
# native window by its frame when that is withdrawn and shown again.
set -euo pipefail

source "$(dirname "$0")/support/real_desktop.sh"
start_window_manager awesome --config "$(dirname "$0")/support/awesome.lua"

launch
start_and_win

visit 'Помощь' "$help" 20 404
visit 'Таблица рекордов' "$records" 1200 292

# Start must find the same centre when the window has not been moved, and leave the side windows alone.
for _ in 1 2 3; do get_code; done
is_at "$help" 20 300 && is_at "$records" 1200 300 || fail 'Start moved a side window'

press 'Выход'
await_exit
