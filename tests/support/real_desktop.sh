# Sourced by the tests that click through the executable named as their argument. It starts a display of their own, and
# at their end stops whatever they have started.

work=$(mktemp -d)
folder="$work/Моя игра"
servers=()
game=

clean_up() {
    for pid in $game "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" || true
    done
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $* (line ${BASH_LINENO[-2]})" >&2
    exit 1
}

# Repeats a command until it succeeds.
await() {
    local deadline=$((SECONDS + 30))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

# ---- Looking at the screen. A window is named by its title; places are pixels of its client area.

readonly main='Зульвара     v 3.0.2' help='Справка' records='Таблица рекордов'
readonly screen_width=1600 screen_height=1000

id_of() { xdotool search --onlyvisible --name "^$1\$"; }
is_gone() { ! id_of "$1" >/dev/null; }
is_in_front() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]] && id_of "$1" >/dev/null; }

# Prints left, top, width and height.
place_of() {
    local id
    id=$(id_of "$1") && xwininfo -id "$id" | sed -nE 's/^ *(Absolute upper-left .|Width|Height): *//p' | xargs
}
is_at() { [[ $(place_of "$1") == "$2 $3 "* ]]; }
is_centred() {
    local x y width height
    read -r x y width height < <(place_of "$1") &&
        ((x == (screen_width - width) / 2 && y == (screen_height - height) / 2))
}

# The display keeps its pixels in a file, four bytes each, behind a header.
pixel() {
    local file="$work/Xvfb_screen0"
    local offset=$(($(stat --format=%s "$file") - 4 * (screen_width * (screen_height - $2) - $1)))
    od --address-radix=n --format=x1 --skip-bytes="$offset" --read-bytes=3 "$file" | tr -d ' '
}

# Takes the board row by row, as "OX. .O. ..X".
board_shows() {
    local left top cell x y seen=
    read -r left top _ < <(place_of "$main") || return
    for cell in {0..8}; do
        x=$((left + 78 + 144 * (cell % 3))) y=$((top + 78 + 144 * (cell / 3)))
        case "$(pixel $x $y) $(pixel $((x + 38)) $((y + 38)))" in
            'ffffff ffffff') seen+=. ;;
            'ffffff 000000') seen+=O ;;
            '000000 ffffff') seen+=X ;;
        esac
    done
    [[ $seen == "${1// /}" ]]
}

has_learned() { [[ $(tr -cd '0-9' <"$folder/code.dat") == "$(printf %s "$@")" ]]; }
has_ended() { ! kill -0 "$game"; }

# ---- Acting as the player

click() {
    local left top
    read -r left top _ < <(place_of "$1") || fail "no window to click: $1"
    xdotool mousemove $((left + $2)) $((top + $3)) click 1
}
click_cell() { click "$main" $((78 + 144 * (($1 - 1) % 3))) $((78 + 144 * (($1 - 1) / 3))); }
click_close_box() {
    local width
    read -r _ _ width _ < <(place_of "$1")
    click "$1" $((width - 10)) -10
}
press() {
    local -A top=([Старт]=100 [Получить код]=132 [Помощь]=164 [Таблица рекордов]=196 [Выход]=236)
    click "$main" 512 "${top[$1]}"
}
move() {
    xdotool windowmove "$(id_of "$1")" "$2" "$3"
    await is_at "$@"
}
close_message() {
    await is_in_front "$1"
    xdotool key Return
    await is_gone "$1"
}

# Start brings the window back to the centre, which is how one can tell that it has run.
move_off_centre() { move "$main" 520 60; }
await_start() {
    await is_centred "$main"
    await is_in_front "$main"
    await board_shows '... ... ...'
}

launch() {
    (cd "$work/elsewhere" && exec "$folder/zulvara") &
    game=$!
    await_start
}

await_exit() {
    await has_ended
    wait "$game" || fail "the game ended with status $?"
    game=
}

start_and_win() {
    move_off_centre
    press 'Старт'
    await_start
    for cell in 1 3 5; do click_cell $cell; done
    await board_shows 'OXO XOX ...'
    move_off_centre
    click_cell 7
    close_message 'Конец игры'
    await_start
}

get_code() {
    press 'Получить код'
    close_message 'Ваш код'
    await_start
}

# Opens a side window and puts it aside; after "ОК", and after being minimised, it must come back to that place.
visit() {
    local caption=$1 title=$2 left=$3 ok_top=$4
    press "$caption"
    await is_in_front "$title"
    await is_centred "$title"
    move "$title" "$left" 300

    for _ in 1 2 3; do
        click "$title" 100 "$ok_top"
        await is_gone "$title"
        press "$caption"
        await is_in_front "$title"
        await is_at "$title" "$left" 300
    done

    xdotool windowminimize "$(id_of "$title")"
    await is_gone "$title"
    press "$caption"
    await is_in_front "$title"
    await is_at "$title" "$left" 300
}

# ---- The desktop, with nothing of the developer's own in it

mkdir "$folder" "$work/elsewhere"
cp "$1" "$folder/zulvara"
unset "${!QT_@}" "${!XDG_@}" WAYLAND_DISPLAY SESSION_MANAGER
export HOME="$work" XDG_RUNTIME_DIR="$work" LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:

Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -fbdir "$work" -nocursor -noreset 3>"$work/display" &
servers=($!)
await test -s "$work/display"
DISPLAY=":$(<"$work/display")"
export DISPLAY

# Takes the command of a window manager that creates the file "ready" in its home folder once it is at work.
start_window_manager() {
    "$@" &
    servers=($! "${servers[@]}")
    await test -e "$HOME/ready"
}
