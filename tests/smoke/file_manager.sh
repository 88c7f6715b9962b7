#!/usr/bin/env bash
# Works real file managers as a user would and checks that a folder's menu offers
# "Rename Files with ZOL", and that choosing it opens ZOL on that folder, its name kept
# byte for byte: blanks, quotes, a backslash, a dollar sign, a percent sign before a
# letter and a byte that is not UTF-8. The file managers are PCManFM, which reads the
# file managers' shared action format, and Thunar, which has the entry under "Send To";
# they find ZOL's entries in DATA-DIR, as an installed package puts them in /usr/share.
#
#   file_manager.sh ZOL-BINARY DATA-DIR
#
# Everything runs in an X server, a session bus, an accessibility bus and a home folder of
# the test's own; the menu's entry is found on the accessibility bus and clicked where it
# shows. The `zol` a file manager starts notes its arguments, then runs ZOL-BINARY.
# Every wait is bounded; all that was started is ended on every exit.
set -euo pipefail

readonly start_timeout=20
readonly here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly entry="Rename Files with ZOL"
readonly folder_name=$'it\'s "odd" \\ $HOME %F \xff'

source "$here/../../tools/script-messages.sh" "file manager"
# A failure shows the end of the output of every program the test started.
failure_details() {
  local log
  for log in "${work:-}"/*.log; do
    [[ -s $log ]] || continue
    say "the output of $(basename "$log" .log):"
    tail -n 20 "$log" | sed 's/^/  /'
  done
}

# The centre of what file manager $1 shows of role $2 named $3, as "X Y", once it shows.
shown_at() {
  /usr/bin/python3 "$here/accessible.py" "$1" "$2" "$3" "$start_timeout" ||
    fail "$1 showed no $2 \"$3\" within ${start_timeout}s"
}

# Opens the folder's menu in file manager $1 (its command and its name on the
# accessibility bus), whose window is titled as $2 (a regular expression) and whose
# status, of role $3, reads $4 once the folder is listed and $5 once it is chosen; the
# entry is in the submenu $6, or in the menu itself when $6 is empty. Chooses the entry
# and checks that ZOL starts on the folder.
choose_entry() {
  local manager=$1 title=$2 status_role=$3 listed=$4 chosen=$5 submenu=$6
  local folder=$work/files/$folder_name window= position x y
  rm -f "$work/zol-arguments" "$work/zol-pid"
  PATH=$work/bin:$PATH "$manager" "$work/files" >"$work/$manager.log" 2>&1 &
  manager_pid=$!
  local deadline=$((SECONDS + start_timeout))
  until window=$(xdotool search --all --onlyvisible --pid "$manager_pid" --name "$title" 2>/dev/null | head -n 1) &&
    [[ -n $window ]]; do
    kill -0 "$manager_pid" 2>/dev/null || fail "$manager ended before showing its window"
    ((SECONDS < deadline)) || fail "$manager showed no window within ${start_timeout}s"
    sleep 0.1
  done
  # There is no window manager to give the window the focus.
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not give the focus to $manager's window"

  # The folder chosen, as the status tells, then its menu opened from the keyboard.
  shown_at "$manager" "$status_role" "$listed" >/dev/null
  xdotool key ctrl+a
  shown_at "$manager" "$status_role" "$chosen" >/dev/null
  xdotool key shift+F10
  if [[ -n $submenu ]]; then
    position=$(shown_at "$manager" menu "$submenu")
    read -r x y <<<"$position"
    xdotool mousemove "$x" "$y" click 1
  fi
  position=$(shown_at "$manager" "menu item" "$entry")
  read -r x y <<<"$position"
  say "ok: $manager's menu for a folder offers \"$entry\"${submenu:+ under \"$submenu\"}"

  xdotool mousemove "$x" "$y" click 1
  deadline=$((SECONDS + start_timeout))
  until [[ -s $work/zol-pid ]]; do
    kill -0 "$manager_pid" 2>/dev/null || fail "$manager ended when \"$entry\" was chosen"
    ((SECONDS < deadline)) || fail "choosing \"$entry\" in $manager started no zol within ${start_timeout}s"
    sleep 0.1
  done
  zol_pid=$(<"$work/zol-pid")
  printf '%s\0' --home-by-default "$folder" | cmp -s - "$work/zol-arguments" ||
    fail "$manager started zol with other arguments: $(od -c "$work/zol-arguments" | head -n 5)"
  until xdotool search --all --onlyvisible --pid "$zol_pid" --name '^ZOL$' >/dev/null 2>&1; do
    kill -0 "$zol_pid" 2>/dev/null || fail "ZOL ended before showing its window"
    ((SECONDS < deadline)) || fail "ZOL showed no window within ${start_timeout}s"
    sleep 0.1
  done
  say "ok: choosing it in $manager opens ZOL on the folder, its name whole"
  stop_process "$zol_pid"
  zol_pid=
  stop_process "$manager_pid"
  manager_pid=
}

if [[ ${1:-} == --in-session ]]; then
  work=$2
  manager_pid=
  zol_pid=
  end_session() {
    stop_process "$zol_pid"
    stop_process "$manager_pid"
  }
  source "$here/x_server.sh"
  trap end_session EXIT
  mkdir -p "$work/files/$folder_name"
  choose_entry pcmanfm '^files$' label "1 item" "\"it's*" ""
  choose_entry thunar '^files - Thunar$' "status bar" "1 folder*" "\"it's*" "Send To"
  exit 0
fi

(($# == 2)) || fail "usage: file_manager.sh ZOL-BINARY DATA-DIR"
zol_binary=$(realpath "$1")
data_dir=$(realpath "$2")
[[ -f $zol_binary && -x $zol_binary ]] || fail "no program at $zol_binary"
[[ -f $data_dir/file-manager/actions/org.example.zol.desktop ]] || fail "no file manager action in $data_dir"
need_tools Xvfb xauth xdotool dbus-run-session pcmanfm thunar
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (bash tools/install-deps.sh installs it)"

work=$(mktemp -d "${TMPDIR:-/tmp}/zol-file-manager.XXXXXX")
source "$here/x_server.sh"
cleanup() {
  stop_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -m 0700 "$work/runtime"
mkdir -p "$work/home" "$work/bin" "$work/files"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
export XDG_DATA_DIRS=$data_dir:/usr/local/share:/usr/share
# PCManFM is a GTK 2 program: its menus reach the accessibility bus through these modules.
export GTK_MODULES=gail:atk-bridge LANG=C.UTF-8
# ZOL's window on the same X server, whatever platform the test suite runs Qt on.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY NO_AT_BRIDGE AT_SPI_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION \
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME

# The zol that the entries start: it notes its arguments as they came, and its process,
# then becomes the program under test.
printf '#!/bin/sh\nprintf "%%s\\0" "$@" >%q\necho $$ >%q\nexec %q "$@" >%q 2>&1\n' \
  "$work/zol-arguments" "$work/zol-pid" "$zol_binary" "$work/zol.log" >"$work/bin/zol"
chmod +x "$work/bin/zol"

start_x_server 1280x1024 "$start_timeout"
say "X server on $DISPLAY"

# A session bus of the test's own; the accessibility bus is started from it.
status=0
dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$work" 2>"$work/session.log" || status=$?
if ((status != 0)); then
  grep -v '^dbus-daemon\[' "$work/session.log" | tail -n 40 >&2 || true
  exit "$status"
fi
say "passed"
