#!/usr/bin/env bash
# Runs ZOL in a real X server of its own and checks what only a real window shows: the
# window appears with its title and fixed client size, a second copy started beside it
# only says that ZOL is already running and ends after OK without reading its folder, the
# first copy goes on, and "E&xit" ends the program with status 0. A held key answers no
# question and starts no command twice, the command line opens the folder it names,
# `zol --undo` started without a terminal shows its summary in a message box, and
# `zol --help-all` prints its help without a window.
#
#   smoke.sh ZOL-BINARY [--expect-icon] [--screenshot FILE.png]
#
# --expect-icon also checks that the window carries its 16x16 and 32x32 icon.
# --screenshot saves a picture of the window as it first shows, for a reader to look at.
# Every wait is bounded; the X server, the copies of ZOL and the temporary folder are
# removed on every exit. Needs Xvfb, xauth, xdotool, xwininfo and xprop, and import
# (ImageMagick) for a screenshot.
set -euo pipefail

readonly client_width=607
readonly client_height=363
readonly screen_width=1280
readonly screen_height=1024
readonly start_timeout=20
readonly exit_timeout=10

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" smoke
# A failure shows the X server's log, which says why it did not start or what it saw.
failure_details() {
  if [[ -s ${work:-}/xvfb.log ]]; then
    say "the X server's log:"
    sed 's/^/  /' "$work/xvfb.log"
  fi
}

(($# >= 1)) || fail "usage: smoke.sh ZOL-BINARY [--expect-icon] [--screenshot FILE.png]"
zol_binary=$1
shift
expect_icon=false
screenshot=
while (($#)); do
  case $1 in
    --expect-icon) expect_icon=true ;;
    --screenshot)
      (($# >= 2)) || fail "--screenshot needs a file"
      screenshot=$2
      shift
      ;;
    *) fail "unknown option $1" ;;
  esac
  shift
done
[[ -f $zol_binary && -x $zol_binary ]] || fail "no program at $zol_binary"
need_tools Xvfb xauth xdotool xwininfo xprop strace
[[ -z $screenshot ]] || command -v import >/dev/null ||
  fail "import is missing (bash tools/install-deps.sh installs ImageMagick)"

work=$(mktemp -d "${TMPDIR:-/tmp}/zol-smoke.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
first_pid=
second_pid=
second_zol=

cleanup() {
  stop_process "$second_pid"
  stop_process "$second_zol"
  stop_process "$first_pid"
  stop_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A fresh environment of its own, at the screen's own scale, and nothing is written into
# the user's home.
own_session
unset QT_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
mkdir -p "$work/home" "$work/app" "$work/elsewhere"
export HOME=$work/home
export XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
export XDG_STATE_HOME=$work/home/.local/state

start_x_server "${screen_width}x${screen_height}" "$start_timeout"
xwininfo -root >/dev/null 2>&1 || fail "cannot reach the X server on $DISPLAY"
say "X server on $DISPLAY"

# The program's folder, with a few files, so that it has something to list there.
cp "$zol_binary" "$work/app/zol"
printf 'first\n' >"$work/app/a.txt"
printf 'second\n' >"$work/app/b.txt"
printf 'third\n' >"$work/app/p.txt"
# Two names that must be listed for what they are: one with a line break, one with a
# right-to-left override that would make it look like a picture.
printf 'fourth\n' >"$work/app/"$'two\nlines.txt'
printf 'fifth\n' >"$work/app/"$'rtl\u202egnp.exe'

# Started from another folder: the program opens the folder that holds it, not this one.
start_copy() {
  local log=$1
  shift
  (cd "$work/elsewhere" && exec "$work/app/zol" "$@") >"$log" 2>&1 &
}

window_size() {
  xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}

window_position() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x "," y }'
}

start_copy "$work/first.log"
first_pid=$!
wait_for_window "$first_pid" "the first copy" "$work/first.log"
first_window=$found_window
say "the first copy shows window $first_window"

size=$(window_size "$first_window")
[[ $size == "${client_width}x${client_height}" ]] ||
  fail "the window's client area is $size, not ${client_width}x${client_height}"
hints=$(xprop -id "$first_window" WM_NORMAL_HINTS)
for limit in minimum maximum; do
  grep -q "$limit size: $client_width by $client_height" <<<"$hints" ||
    fail "the window can be resized, its size hints: $(tr '\n' ' ' <<<"$hints")"
done
say "ok: client area ${size}, fixed"

# Centred at the top of the screen; without a window manager there is no frame, and the
# half pixel of the centring may go either way.
position=$(window_position "$first_window")
centre_left=$(((screen_width - client_width) / 2))
[[ $position == "$centre_left,0" || $position == "$((centre_left + 1)),0" ]] ||
  fail "the window is at $position, not centred at the top of the screen ($centre_left,0)"
say "ok: the window is centred at the top of the screen ($position)"

if $expect_icon; then
  icon=$(xprop -id "$first_window" _NET_WM_ICON)
  for image in "16 x 16" "32 x 32"; do
    grep -q "Icon ($image)" <<<"$icon" || fail "the window has no $image icon image"
  done
  say "ok: the window carries its 16x16 and 32x32 icon"
fi

if [[ -n $screenshot ]]; then
  mkdir -p "$(dirname "$screenshot")"
  # Drawing may still be under way when the window maps; what a user sees
  # first is there once the program has gone idle.
  sleep 1
  timeout 10 import -window "$first_window" "$screenshot" || fail "could not take a screenshot of the window"
  say "ok: screenshot of the window in $screenshot"
fi

# The second copy is traced: it must end without reading its folder, which on a share
# that does not answer would keep it from ending.
(cd "$work/elsewhere" && exec strace -ff -qq -e trace=openat -o "$work/second.trace" "$work/app/zol") \
  >"$work/second.log" 2>&1 &
second_pid=$!
deadline=$((SECONDS + start_timeout))
until second_zol=$(pgrep -P "$second_pid" -x zol); do
  ((SECONDS < deadline)) || fail "the second copy did not start; its output: $(tr '\n' ' ' <"$work/second.log")"
  sleep 0.1
done
wait_for_window "$second_zol" "the second copy" "$work/second.log"
box=$found_window
[[ $box != "$first_window" ]] || fail "the second copy's window is the first copy's"
second_windows=$(xdotool search --all --onlyvisible --pid "$second_zol" --name '' 2>/dev/null | wc -l)
((second_windows == 1)) || fail "the second copy shows $second_windows windows, not only its message box"
box_size=$(window_size "$box")
[[ $box_size != "${client_width}x${client_height}" ]] || fail "the second copy shows a main window, not a message box"
kill -0 "$first_pid" 2>/dev/null || fail "the first copy ended when the second one started"
say "ok: the second copy shows a message box titled ZOL ($box_size)"

focus_window "$box"
xdotool key Return
wait_for_exit "$second_pid" "the second copy, after OK"
second_pid=
second_zol=
((exit_status < 128)) || fail "the second copy was killed by signal $((exit_status - 128))"
say "ok: the second copy ended after OK (status $exit_status)"
if listed_folder second "$work/app"; then
  fail "the second copy read its folder: $(grep -h O_DIRECTORY "$work/second.trace".* | tr '\n' ' ')"
fi
say "ok: the second copy ended without reading its folder"

kill -0 "$first_pid" 2>/dev/null || fail "the first copy ended together with the second one"
size=$(window_size "$first_window" 2>/dev/null) || fail "the first copy's window is gone"
[[ $size == "${client_width}x${client_height}" ]] || fail "the first copy's window changed to $size"
say "ok: the first copy goes on"

# A user deletes b.txt with two quick presses: click it, Alt+D, Enter, Alt+D, Enter.
# The message box gives the focus back to the file list, which must not choose another
# file by itself: the second delete asks about b.txt again and fails.
focus_window "$first_window"
list_left=$((2010 / 15 + 20))
first_row=$((420 / 15 + 6))
xdotool mousemove --window "$first_window" "$list_left" "$first_row" click 1
xdotool key Down
xdotool key alt+d
answer_box "$first_pid" "$first_window" Return
focus_window "$first_window"
xdotool key alt+d
answer_box "$first_pid" "$first_window" Return
answer_box "$first_pid" "$first_window" Return
[[ -f $work/app/a.txt && -f $work/app/p.txt && ! -e $work/app/b.txt ]] ||
  fail "after deleting b.txt twice the folder holds: $(cd "$work/app" && ls | tr '\n' ' ')"
say "ok: a second Delete deleted b.txt and nothing else"

# Without a window manager there is no close box; "E&xit" closes the window as the
# close box would, through the window's own close handling.
focus_window "$first_window"
xdotool key alt+x
wait_for_exit "$first_pid" "the first copy, after E&xit"
first_pid=
((exit_status == 0)) || fail "the program ended with status $exit_status after E&xit; its output: $(tr '\n' ' ' <"$work/first.log")"
say "ok: E&xit ended the program with status 0"

# A key held down repeats: its repeats never answer a question that opened while it was
# down, and never start a command again; a fresh press does. Run on a folder named on
# the command line, so that the program file is not among the files renamed.
mkdir "$work/held"
printf 'first\n' >"$work/held/a.txt"
printf 'second\n' >"$work/held/b.txt"
start_copy "$work/held.log" "$work/held"
first_pid=$!
wait_for_window "$first_pid" "the copy on a named folder" "$work/held.log"
first_window=$found_window

held_files() {
  (cd "$work/held" && ls | tr '\n' ' ')
}

# Waits until the folder holds the files $1: a rename answered in a box is made just
# after the box has gone, and a busy machine may run this check in between.
wait_for_held_files() {
  local expected=$1 what=$2 deadline=$((SECONDS + exit_timeout))
  until [[ $(held_files) == "$expected" ]]; do
    ((SECONDS < deadline)) || fail "$what left $(held_files)"
    sleep 0.1
  done
}

# Clicks the window at ($1, $2), in twips of its client area.
click_at() {
  focus_window "$first_window"
  xdotool mousemove --window "$first_window" "$(($1 / 15))" "$(($2 / 15))" click 1
}

# Holds key $1 down in the window: once the question it opens is up, the question has
# the focus for two seconds of repeats, then the key is let go. The question must
# still be up.
hold_into_question() {
  xdotool keydown "$1"
  wait_for_box "$first_pid" "$first_window"
  sleep 2
  xdotool keyup "$1"
  xwininfo -id "$box" | grep -q IsViewable || fail "the repeats of a held $1 answered the question"
}

# Enter in the prefix box, held: one question, which a fresh Enter answers. That Enter is
# held in turn while the batch runs and the focus comes back to the prefix box: it starts
# no second batch.
click_at $((4740 + 120 + 300)) $((720 + 660 + 150))
xdotool type x
hold_into_question Return
[[ $(held_files) == "a.txt b.txt " ]] || fail "a held Enter renamed before the question was answered: $(held_files)"
xdotool keydown Return
wait_for_box_to_close
focus_window "$first_window"
sleep 2
xdotool keyup Return
sleep 0.5
windows=$(xdotool search --all --onlyvisible --pid "$first_pid" --name '^ZOL$' | wc -l)
((windows == 1)) || fail "a held Enter started the batch again"
[[ $(held_files) == "x00001.txt x00002.txt " ]] || fail "a held Enter in the prefix box left $(held_files)"
say "ok: Enter held in the prefix box runs one batch, after a fresh Enter answers"

# Enter in the name box, held: the question "Rename file?" waits for a fresh Enter.
click_at $((2010 + 300)) $((420 + 90))
click_at $((4740 + 120 + 300)) $((1920 + 660 + 150))
xdotool key ctrl+a
xdotool type renamed
hold_into_question Return
[[ $(held_files) == "x00001.txt x00002.txt " ]] || fail "a held Enter renamed before the question was answered: $(held_files)"
xdotool key Return
wait_for_box_to_close
wait_for_held_files "renamed.txt x00002.txt " "a held Enter in the name box"
say "ok: Enter held in the name box renames after a fresh Enter answers"

# Delete's access key, held: the question waits for a fresh answer, here Escape.
click_at $((2010 + 300)) $((420 + 90))
hold_into_question alt+d
xdotool key Escape
wait_for_box_to_close
[[ $(held_files) == "renamed.txt x00002.txt " ]] || fail "a held Alt+D deleted: $(held_files) are left"
say "ok: Alt+D held asks once and deletes nothing until answered"

# A name typed key by key until it is too long for the volume: no box comes up while it
# is typed to take the keys that follow; Enter then says why it cannot be renamed.
click_at $((2010 + 300)) $((420 + 90))
click_at $((4740 + 120 + 300)) $((1920 + 660 + 150))
xdotool key ctrl+a
xdotool type --delay 2 "$(printf 'n%.0s' {1..260})"
windows=$(xdotool search --all --onlyvisible --pid "$first_pid" --name '^ZOL$' | wc -l)
((windows == 1)) || fail "a box came up while a long name was typed"
xdotool key Return
answer_box "$first_pid" "$first_window" Return
[[ $(held_files) == "renamed.txt x00002.txt " ]] || fail "a name too long renamed: $(held_files) are left"
say "ok: a name typed until it is too long opens no box until Enter, which says why"

# Asked to end as a desktop asks at logout, it ends as E&xit ends it.
kill -TERM "$first_pid"
wait_for_exit "$first_pid" "the copy on a named folder, after SIGTERM"
first_pid=
((exit_status == 0)) || fail "the program ended with status $exit_status after SIGTERM"
say "ok: SIGTERM ended the program as E&xit does, with status 0"

# Runs ZOL ($2...) under strace from another folder until its window shows, then ends
# it; the folders it opened are in its trace (see listed_folder).
traced_start() {
  local name=$1
  shift
  (cd "$work/elsewhere" && exec strace -ff -qq -e trace=openat -o "$work/$name.trace" "$@") >"$work/$name.log" 2>&1 &
  first_pid=$!
  local traced_pid= deadline=$((SECONDS + start_timeout))
  until traced_pid=$(pgrep -P "$first_pid" -x zol); do
    ((SECONDS < deadline)) || fail "the $name copy did not start; its output: $(tr '\n' ' ' <"$work/$name.log")"
    sleep 0.1
  done
  wait_for_window "$traced_pid" "the $name copy" "$work/$name.log"
  kill -TERM "$traced_pid"
  stop_process "$first_pid"
  first_pid=
}

# Started from a folder whose name is not UTF-8, the program lists that folder, not
# another one; the system calls show which folder it reads.
odd=$work/bad$'\xff'dir
mkdir "$odd"
cp "$zol_binary" "$odd/zol"
printf 'only here\n' >"$odd/only-here.txt"
traced_start odd "$odd/zol"
listed_folder odd "$work/bad\\\\377dir" ||
  fail "the copy in bad\\377dir did not list its folder; the folders it opened: $(grep -h O_DIRECTORY "$work/odd.trace".* | tr '\n' ' ')"
if grep -qE 'openat\(AT_FDCWD, "/", [^)]*O_DIRECTORY' "$work/odd.trace".*; then
  fail "the copy in bad\\377dir opened the root folder"
fi
say "ok: started from bad\\377dir, the program lists that folder"

# As a file manager starts it through the desktop entry: the folder named, its bytes
# kept, and neither the program's folder nor the home folder.
traced_start named "$work/app/zol" --home-by-default "$odd"
listed_folder named "$work/bad\\\\377dir" ||
  fail "zol FOLDER did not list FOLDER; the folders it opened: $(grep -h O_DIRECTORY "$work/named.trace".* | tr '\n' ' ')"
if listed_folder named "$work/app" || listed_folder named "$HOME"; then
  fail "zol FOLDER listed another folder as well: $(grep -h O_DIRECTORY "$work/named.trace".* | tr '\n' ' ')"
fi
say "ok: zol --home-by-default FOLDER lists FOLDER"

# As the menu starts it: no folder named, the home folder.
traced_start menu "$work/app/zol" --home-by-default
listed_folder menu "$HOME" ||
  fail "the menu's start did not list the home folder; the folders it opened: $(grep -h O_DIRECTORY "$work/menu.trace".* | tr '\n' ' ')"
say "ok: zol --home-by-default lists the home folder"

# As the desktop entry's action starts it, with no terminal: the undo's summary in a
# message box and no window of its own; OK ends it. It takes back the batch run above.
(cd "$work/elsewhere" && exec "$work/app/zol" --undo) </dev/null >"$work/undo.log" 2>&1 &
undo_pid=$!
second_pid=$undo_pid
wait_for_window "$undo_pid" "zol --undo" "$work/undo.log"
[[ $(window_size "$found_window") != "${client_width}x${client_height}" ]] || fail "zol --undo showed the main window"
undo_windows=$(xdotool search --all --onlyvisible --pid "$undo_pid" --name '' 2>/dev/null | wc -l)
((undo_windows == 1)) || fail "zol --undo shows $undo_windows windows, not only its message box"
focus_window "$found_window"
xdotool key Return
wait_for_exit "$undo_pid" "zol --undo, after OK"
second_pid=
((exit_status == 0)) || fail "zol --undo ended with status $exit_status: $(tr '\n' ' ' <"$work/undo.log")"
grep -q 'put back' "$work/undo.log" || fail "zol --undo printed no summary: $(tr '\n' ' ' <"$work/undo.log")"
say "ok: zol --undo without a terminal shows its summary in a message box, and OK ends it"

# The help with Qt's own options needs no window, where a display answers too: it is
# printed, and the program ends by itself.
(cd "$work/elsewhere" && exec "$work/app/zol" --help-all) </dev/null >"$work/help.log" 2>&1 &
second_pid=$!
wait_for_exit "$second_pid" "zol --help-all"
second_pid=
((exit_status == 0)) || fail "zol --help-all ended with status $exit_status: $(tr '\n' ' ' <"$work/help.log")"
head -n 1 "$work/help.log" | grep -qx 'Usage: zol \[options\] \[folder\]' &&
  grep -q -- '--platform <platformName' "$work/help.log" ||
  fail "zol --help-all printed: $(tr '\n' ' ' <"$work/help.log")"
say "ok: zol --help-all prints the help with Qt's options and opens no window"
say "passed"
