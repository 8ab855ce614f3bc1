#!/usr/bin/env bash
# Plays the executable named as the argument with real clicks, on a display and under a window manager of its own.
set -euo pipefail

source "$(dirname "$0")/support/real_desktop.sh"
start_window_manager openbox --startup "touch '$HOME/ready'"

# ---- The first run

launch
click_cell 5
close_message 'Ошибка хода'

start_and_win
await has_learned 112213241526172809

move_off_centre
get_code

visit 'Помощь' "$help" 20 404
visit 'Таблица рекордов' "$records" 1200 292
click_close_box "$records"
click_cell 5
await board_shows 'X.. .O. ...'
is_at "$records" 1200 300 || fail 'the records window obeyed its close box'

press 'Выход'
await_exit

# ---- The second run: the same clicks get another last reply, since the first one is known to lose

# The folder now gets a name that is not UTF-8, as when an old archive is unpacked.
renamed="$work/"$'\xC8\xE3\xF0\xE0'
mv "$folder" "$renamed"
folder=$renamed

launch
start_and_win
await has_learned 112213241526172809 112213241526170829

press 'Таблица рекордов'
await is_in_front "$records"
click_close_box "$main"
await_exit

[[ -z $(ls -A "$work/elsewhere") ]] || fail 'the game wrote into the current directory'

# ---- With no display there can be no report, but still no signal

status=0
env -u DISPLAY ASAN_OPTIONS=exitcode=2 UBSAN_OPTIONS=exitcode=2 "$folder/zulvara" 2>/dev/null || status=$?
((status == 1)) || fail "without a display the game ended with status $status"
