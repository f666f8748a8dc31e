#!/usr/bin/env bash
# The windows under a real X server and window manager, as a pupil meets
# them: the window manager's hints, one taskbar entry, no completion list
# left behind by a file dialog, the name offered selected, the processor
# window beside the main one, and a quick end; on a projector, the main
# window wholly on the screen at any zoom and the task window beside it,
# not kept above it.
#
#   xvfb-run -a -s '-screen 0 1280x1024x24' tests/desktop/windows.sh build/app/gui/Kelvaro [SHOT.png]
#
# Needs openbox, xdotool, wmctrl, x11-utils and imagemagick. SHOT.png, if
# given, receives a picture of both windows, and SHOT-zoom150.png and
# SHOT-zoom300.png the task window opened at start at that zoom. Every
# wait polls with a time limit and fails with a message. Any screen from
# 1024 x 768 up will do.
set -euo pipefail

kelvaro=$(realpath "$1")
shot=${2:+$(realpath -m "$2")}
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display (run under xvfb-run)"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# The program's own settings folder: nothing of the user's is read or touched.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME" "$work/programs"
cd "$work/programs"

fail() { echo "FAIL: $*"; exit 1; }
# wait_for SECONDS WHAT COMMAND...: polls the command every 20 ms.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@" > /dev/null 2>&1; do
        [ $SECONDS -lt $end ] || fail "timed out after ${seconds}s waiting for $what"
        sleep 0.02
    done
}

openbox & pids+=($!)
wait_for 10 "the window manager" wmctrl -m

# Windows of the program that the window manager manages, by caption.
window_of() { wmctrl -lp | awk -v p="$pid" -v t="$1" '$3 == p && index($0, t) { print $1 }' | head -1; }
has_window() { [ -n "$(window_of "$1")" ]; }
no_window() { [ -z "$(window_of "$1")" ]; }
# Mapped windows of the program larger than 1 x 1 (client leader and the
# like are unmapped or tiny), managed or not, popups included: those whose
# ids come from the program's X connection, as the main window's does.
shown_window_list() {
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        (( (w >> 21) == (main >> 21) )) || continue
        xwininfo -id "$w" | awk '/xwininfo:/ { $1 = $2 = $3 = ""; n = $0 } /Width:/ { w = $2 } /Height:/ { h = $2 }
                                 END { if (w > 1 && h > 1) print w "x" h n }'
    done
}
shown_windows() { shown_window_list | wc -l; }
completion_list_shown() { [ "$(shown_windows)" -ge 3 ]; } # main window, dialog, list
only_main_window_shown() { [ "$(shown_windows)" -eq 1 ]; }
net_state() { xprop -id "$1" _NET_WM_STATE; }
# The screen place of a window's frame: its client's place less the frame.
frame_place() {
    local x y l t
    read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
    read -r l _ t _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)),$((y - t))"
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= '; }
press() { xdotool windowactivate --sync "$1" > /dev/null 2>&1 || true; xdotool key --clearmodifiers "${@:2}"; }
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
# A window's frame as "left top width height".
frame_rect() {
    local w h l r t b
    read -r w h < <(xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$(frame_place "$1" | tr , ' ') $((w + l + r)) $((h + t + b))"
}
on_screen() {
    local x y w h
    read -r x y w h < <(frame_rect "$1")
    ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height))
}

printf 'Inhalt\r\nMOV 0\r\n5\r\n' > summe.asm
"$kelvaro" > "$work/kelvaro.log" 2>&1 & pid=$!
pids+=($pid)
wait_for 15 "the main window" has_window Lernprogramm
main=$(window_of Lernprogramm)
wait_for 10 "the main window's frame" framed "$main"
[ "$(frame_place "$main")" = 256,252 ] || fail "the main window's frame stands at $(frame_place "$main"), not 256,252"

# The frame asks for neither minimize nor maximize (Motif hints: functions
# and decorations), and the fixed size leaves no maximize to a window
# manager that reads the size hints.
read -r _ flags functions decorations _ < <(xprop -id "$main" _MOTIF_WM_HINTS | tr -d ',' | awk -F' = ' '{ print "x", $2 }')
(( (flags & 1) && !(functions & 0x18) )) || fail "Motif functions $functions offer minimize or maximize"
(( !(decorations & 0x60) )) || fail "Motif decorations $decorations show minimize or maximize buttons"
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
! grep -q -E 'MAXIMIZE|ACTION_RESIZE' <<< "$actions" || fail "the window manager offers: $actions"
grep -q MINIMIZE <<< "$actions" && echo "note: $(wmctrl -m | head -1 | cut -d' ' -f2) still offers minimize"

# One taskbar entry: the info window, shown by F1, asks to be left off it,
# each time it is shown.
for showing in first again; do
    press "$main" F1
    wait_for 10 "the info window ($showing)" has_window Info
    info=$(window_of Info)
    wait_for 10 "the info window's frame" framed "$info"
    # Where the screen takes it at its designed place.
    [ $showing = again ] || ((screen_width < 1280)) || [ "$(frame_place "$info")" = 622,154 ] ||
        fail "the info window's frame stands at $(frame_place "$info"), not 622,154"
    net_state "$info" | grep -q SKIP_TASKBAR || fail "info window ($showing) is on the taskbar: $(net_state "$info")"
    ! net_state "$main" | grep -q SKIP_TASKBAR || fail "the main window is off the taskbar"
    [ -n "$shot" ] && [ $showing = again ] && break
    wmctrl -i -c "$info"
    wait_for 10 "the info window to close" no_window Info
done
if [ -n "$shot" ]; then
    sleep 0.3 # let both windows paint
    import -window root "$shot"
    wmctrl -i -c "$(window_of Info)"
    wait_for 10 "the info window to close" no_window Info
fi

# A typed name that the completion list matches, then Enter: the dialog
# leaves no popup behind, and the next click reaches "Ablauf starten".
press "$main" ctrl+o
wait_for 10 "the open dialog" has_window "Assemblerprogramm laden"
xdotool type --delay 30 summe
wait_for 10 "the completion list" completion_list_shown
xdotool key Return
wait_for 10 "the open dialog to close" no_window "Assemblerprogramm laden"
wait_for 10 "only the main window on screen" only_main_window_shown

# The client area lies under the menu bar: at the protocol's right end,
# past the menu titles, the first row darker than the light grey line under
# the menu bar is the list's border, 8 pixels below the area's top.
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { print "left=" $4 } /Absolute upper-left Y/ { print "top=" $4 }')"
offset=$(import -window root -crop "1x80+$((left + 580))+$top" -depth 8 txt:- |
         awk -F'[(,)]' 'NR > 1 && !found && $3 + $4 + $5 < 600 { split($0, a, "[,:]"); print a[2] - 8; found = 1 }')
[ -n "$offset" ] || fail "the table's border was not found"
# Dark pixels (text) in the protocol's first rows.
protocol_ink() {
    import -window root -crop "300x30+$((left + 268))+$((top + offset + 30))" png:- |
        convert png:- -threshold 50% -format '%[fx:int(w*h*(1-mean))]' info:
}
[ "$(protocol_ink)" -eq 0 ] || fail "the protocol shows rows before the run"
xdotool mousemove $((left + 204)) $((top + offset + 28)) click 1
protocol_shows_rows() { [ "$(protocol_ink)" -gt 0 ]; }
wait_for 10 "the run started by the first click" protocol_shows_rows

# The save dialog offers the name chosen last, selected: typing replaces it.
for name in summe neu; do
    press "$main" ctrl+s
    wait_for 10 "the save dialog" has_window "Assemblerprogramm sichern"
    xdotool type --delay 30 $name
    xdotool key Return
    wait_for 10 "the save dialog to close" no_window "Assemblerprogramm sichern"
done
[ -f neu.asm ] || fail "typing a new name did not replace the offered one: $(ls)"

# The window "Prozessor" by Ctrl+R: beside the main window as the task
# window is, in the main window's group but not kept above it; the main
# window keeps the focus and the keys; closed, it goes.
group_of() { xprop -id "$1" WM_HINTS | awk '/group leader/ { print $NF }'; }
press "$main" ctrl+r
wait_for 10 "the processor window" has_window Prozessor
prozessor=$(window_of Prozessor)
! xprop -id "$prozessor" WM_TRANSIENT_FOR | grep -q 'window id' ||
    fail "the processor window is kept above a window: $(xprop -id "$prozessor" WM_TRANSIENT_FOR)"
[ -n "$(group_of "$main")" ] && [ "$(group_of "$prozessor")" = "$(group_of "$main")" ] ||
    fail "the processor window is not in the main window's group: $(group_of "$prozessor") and $(group_of "$main")"
[ "$(xdotool getactivewindow)" = $((main)) ] || fail "the processor window took the focus"
wmctrl -i -c "$prozessor"
wait_for 10 "the processor window to close" no_window Prozessor

# The end: another program holding the Qt settings lock does not hold it up,
# and nothing of the dialogs went into the settings.
sleep 300 & holder=$!
pids+=($holder)
printf '%s\nsleep\n%s\n' $holder "$(hostname)" > "$XDG_CONFIG_HOME/QtProject.conf.lock"
start=$(date +%s%N)
wmctrl -i -c "$main"
program_ended() { ! kill -0 "$pid"; }
wait_for 10 "the program to end" program_ended
elapsed=$((($(date +%s%N) - start) / 1000000))
echo "exit after the close: ${elapsed} ms"
[ $elapsed -lt 1000 ] || fail "the program took ${elapsed} ms to end after its window closed"
[ ! -e "$XDG_CONFIG_HOME/QtProject.conf" ] || fail "the dialogs wrote the user's Qt settings"

# On a projector: a task opened at start stands beside the main window
# where the screen has room, else where it covers least, both wholly on the
# screen, title bars included; the task window is not kept above the main
# window, which a click brings in front, it keeps to the main window's
# group and asks to be left off the taskbar. At 300 % the main window stops at the zoom that fits.
cat > verdoppeln.aufgabe << 'TASK'
titel = "Verdoppeln"
text = "Verdopple die Zahl in 950 und schreibe sie nach 951."
[[fall]]
vorher = { 950 = 3 }
nachher = { 951 = 6 }
TASK
# Window ids in the stacking order, the lowest first, as numbers.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g' | xargs printf '%d\n'; }
above() { [ "$(stacking | grep -n -x "$(($1))" | cut -d: -f1)" -gt "$(stacking | grep -n -x "$(($2))" | cut -d: -f1)" ]; }
covered() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah < <(frame_rect "$1")
    read -r bx by bw bh < <(frame_rect "$2")
    ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}
for zoom in 150 300; do
    "$kelvaro" --zoom $zoom --aufgabe verdoppeln.aufgabe summe.asm > "$work/projector.log" 2>&1 & pid=$!
    pids+=($pid)
    wait_for 15 "the main window at $zoom %" has_window Lernprogramm
    wait_for 15 "the task window at $zoom %" has_window Aufgabe
    main=$(window_of Lernprogramm)
    task=$(window_of Aufgabe)
    wait_for 10 "the main window's frame" framed "$main"
    wait_for 10 "the task window's frame" framed "$task"
    wait_for 10 "the main window wholly on the screen at $zoom %" on_screen "$main"
    wait_for 10 "the task window wholly on the screen at $zoom %" on_screen "$task"
    ! xprop -id "$task" WM_TRANSIENT_FOR | grep -q 'window id' ||
        fail "the task window is kept above a window: $(xprop -id "$task" WM_TRANSIENT_FOR)"
    net_state "$task" | grep -q SKIP_TASKBAR || fail "the task window is on the taskbar: $(net_state "$task")"
    [ -n "$(group_of "$main")" ] && [ "$(group_of "$task")" = "$(group_of "$main")" ] ||
        fail "the task window is not in the main window's group: $(group_of "$task") and $(group_of "$main")"
    read -r mx _ mw _ < <(frame_rect "$main")
    read -r _ _ tw _ < <(frame_rect "$task")
    if ((screen_width - mx - mw >= tw + 8 || mx >= tw + 8)); then
        ! covered "$main" "$task" || fail "the task window covers the main window at $zoom %: $(frame_rect "$task")"
    fi
    [ -n "$shot" ] && sleep 0.3 && import -window root "${shot%.png}-zoom$zoom.png"
    wmctrl -i -a "$main"
    wait_for 10 "the main window in front of the task window at $zoom %" above "$main" "$task"
    wmctrl -i -a "$task"
    wait_for 10 "the task window in front again at $zoom %" above "$task" "$main"
    # A click on the main window's title bar, where the task window leaves it free.
    read -r tx ty _ th < <(frame_rect "$task")
    click_y=$(($(frame_place "$main" | cut -d, -f2) + 5))
    if ((mx + 20 < tx || click_y < ty || click_y >= ty + th)); then
        xdotool mousemove $((mx + 20)) $click_y click 1
        wait_for 10 "a click bringing the main window in front at $zoom %" above "$main" "$task"
    fi
    wmctrl -i -c "$main"
    wait_for 10 "the program to end with its main window at $zoom %" program_ended
done

echo "PASS: the windows as a pupil meets them"
