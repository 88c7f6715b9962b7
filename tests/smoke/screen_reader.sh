#!/usr/bin/env bash
# Works ZOL by keyboard under a real screen reader and checks what a user who cannot see
# the screen hears: Orca (Debian's) runs with its speech and braille output off, and what
# it would speak is read from its debug log. Heard are every tab stop by its name, the
# file chosen in the list, the Delete question with the file's path, a batch's question
# and a failure's text, each before the box's focused button, and the taken-name warning
# once each time it turns on.
#
#   screen_reader.sh ZOL-BINARY
#
# Everything runs in an X server, a session bus, an accessibility bus and a home folder of
# the test's own. Skipped (status 77) where Orca is missing or cannot start. Every wait is
# bounded and waits for what Orca says; all that was started is ended on every exit.
set -euo pipefail

readonly skip_status=77
readonly start_timeout=30
readonly speech_timeout=10
readonly here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../../tools/script-messages.sh" "screen reader"
skip() {
  say "SKIPPED: $*"
  exit "$skip_status"
}
# A failure shows what Orca said last, which tells what it heard instead.
failure_details() {
  if [[ -n ${orca_log:-} && -s $orca_log ]]; then
    say "what Orca said last:"
    spoken | tail -n 25 | sed 's/^/  /'
  fi
}

# What Orca has spoken so far, one utterance a line; a line break within one shows as " | ".
spoken() {
  awk '
    function done() { sub(/\x27 ?(\{.*\})?$/, "", text); print text; open = 0 }
    { gsub(/\r/, "") }
    open && /^                  / { sub(/^ +/, ""); text = text " | " $0; if ($0 ~ /\x27 ?(\{.*\})?$/) done(); next }
    open { done() }
    / - SPEECH OUTPUT: \x27/ {
      text = $0; sub(/^.* - SPEECH OUTPUT: \x27/, "", text); open = 1
      if (text ~ /\x27 ?(\{.*\})?$/) done()
    }
    END { if (open) done() }' "$orca_log"
}

spoken_count() { spoken | wc -l; }

# Waits until Orca has spoken, after the first $1 utterances, one that holds the text $2.
# Sets heard_at to the number of utterances up to and including it.
heard_at=
wait_to_hear() {
  local after=$1 text=$2 what=$3 line
  local deadline=$((SECONDS + speech_timeout))
  while :; do
    if line=$(spoken | tail -n +"$((after + 1))" | grep -n -F -m 1 -- "$text"); then
      heard_at=$((after + ${line%%:*}))
      return 0
    fi
    kill -0 "$zol_pid" 2>/dev/null || fail "ZOL ended before Orca said $what"
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended before it said $what"
    ((SECONDS < deadline)) || fail "Orca did not say $what (\"$text\") within ${speech_timeout}s"
    sleep 0.1
  done
}

# Presses key $1 and waits to hear text $2 said for it.
press() {
  local key=$1 text=$2 what=${3:-$2} before
  before=$(spoken_count)
  xdotool key "$key"
  wait_to_hear "$before" "$text" "$what after $key"
}

in_session() {
  # Orca refuses to start while another Orca of the same user runs anywhere, which it asks
  # pgrep; this one looks only in its own session, so a user's screen reader or this test
  # run at the same time elsewhere is neither met nor disturbed.
  mkdir -p "$work/bin" "$XDG_DATA_HOME/orca"
  printf '#!/bin/sh\nexec /usr/bin/pgrep -s 0 "$@"\n' >"$work/bin/pgrep"
  chmod +x "$work/bin/pgrep"
  cp "$here/orca/orca-customizations.py" "$XDG_DATA_HOME/orca/"
  orca_log=$work/orca.log
  PATH=$work/bin:$PATH setsid orca -d speech -d braille --debug-file "$orca_log" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  local deadline=$((SECONDS + start_timeout))
  until grep -q 'ORCA: Startup complete' "$orca_log" 2>/dev/null; do
    kill -0 "$orca_pid" 2>/dev/null || skip "Orca cannot start here: $(tr '\n' ' ' <"$work/orca.out")"
    ((SECONDS < deadline)) || skip "Orca did not start within ${start_timeout}s: $(tr '\n' ' ' <"$work/orca.out")"
    sleep 0.1
  done
  say "Orca $(orca --version 2>/dev/null | head -n 1) is running"

  (cd "$work/app" && exec ./zol) >"$work/zol.log" 2>&1 &
  zol_pid=$!
  local window=
  until window=$(xdotool search --all --onlyvisible --pid "$zol_pid" --name '^ZOL$' 2>/dev/null | head -n 1) &&
    [[ -n $window ]]; do
    kill -0 "$zol_pid" 2>/dev/null || fail "ZOL ended before showing its window: $(tr '\n' ' ' <"$work/zol.log")"
    ((SECONDS < deadline)) || fail "ZOL showed no window within ${start_timeout}s"
    sleep 0.1
  done
  # There is no window manager to give the window the focus.
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not give the focus to the window"
  wait_to_hear 0 "Drive combo box" "the drive list, where the focus starts"
  say "ok: the focus starts on the drive list"

  # Every tab stop by its name, the file list choosing a file as the user moves in it.
  press Tab "Folders" "the folder list"
  press Tab "Show SHR check box not checked"
  press Tab "Files" "the file list"
  press Down "a.txt" "the first file"
  press Down "b.txt" "the second file"
  press Down "c.txt" "the third file"
  local stop stops=(
    "Refresh push button" "Delete push button" "Window push button" "About push button"
    "Exit push button" "Change" "Digits: text" "Digits: scroll bar 5" "Prefix text" "Go! push button"
    "Confirm check box checked" "View Content check box not checked" "Chek Extension check box checked"
    "New name text" "Rename push button" "New full name read only text" "Content read only text"
    "Drive combo box")
  for stop in "${stops[@]}"; do
    press Tab "$stop"
  done
  say "ok: every tab stop is heard by its name, and the files as they are chosen"

  # A box's text, then its focused button, before the user answers.
  local before
  hear_box() {
    local text=$1 what=$2 button=$3 asked
    wait_to_hear "$before" "$text" "$what"
    asked=$heard_at
    wait_to_hear "$asked" "$button push button" "the focused button after $what"
    timeout 5 xdotool windowfocus --sync "$(xdotool search --all --onlyvisible --pid "$zol_pid" --name '^ZOL$' |
      grep -v "^$window\$" | head -n 1)" || fail "could not give the focus to the box of $what"
  }
  # Opens a box with key $1 and hears it as hear_box does. The key is held until the box
  # was heard: a box opens as its key goes down, and Orca takes a key that reaches it after
  # that for a sign that the box was already there, and then does not read the box out.
  # Held, the key repeats; a repeat answers no box.
  open_box() {
    local key=$1
    shift
    before=$(spoken_count)
    xdotool keydown "$key"
    hear_box "$@"
    xdotool keyup "$key"
  }
  answer() {
    xdotool key "$1"
    local deadline=$((SECONDS + speech_timeout))
    while (($(xdotool search --all --onlyvisible --pid "$zol_pid" --name '^ZOL$' 2>/dev/null | wc -l) > 1)); do
      ((SECONDS < deadline)) || fail "the box did not close after $1"
      sleep 0.1
    done
    timeout 5 xdotool windowfocus --sync "$window" || fail "could not give the focus back to the window"
  }

  open_box alt+d "DELETE FILE? | $work/app/c.txt" "the Delete question with the file's path" Yes
  answer Escape
  [[ -f $work/app/c.txt ]] || fail "Cancel deleted c.txt"
  say "ok: the Delete question is heard with its path, then its Yes button"

  rm "$work/app/c.txt"
  open_box alt+d "DELETE FILE?" "the Delete question" Yes
  open_box Return "No such file or directory" "the failure of deleting a file that has gone" OK
  answer Return
  say "ok: a failure is heard with its text, then its OK button"

  press alt+c "Change" "the Change mode"
  press Tab "Digits: text"
  press Tab "Digits: scroll bar"
  press Tab "Prefix text"
  xdotool type pre
  local batch_question="=== CHANGE === | Change all names in $work/app/ | to »pre« + counter? | Digits: 5"
  open_box Return "$batch_question" "the batch's question" Yes
  answer Escape
  # Enter pressed anew asks again: under a screen reader every key reaches the window
  # late and without the moment it was sent at, and it must still count as fresh.
  open_box Return "$batch_question" "the batch's question after Enter was pressed again" Yes
  answer Escape
  [[ -f $work/app/a.txt && -f $work/app/b.txt && ! -e $work/app/pre00001.txt ]] || fail "Cancel renamed files"
  say "ok: a batch's question is heard whole, then its Yes button, and again for a fresh Enter"

  # The warning, once as it turns on, and again only after it went off and came back.
  press Tab "Go! push button"
  press Tab "Confirm check box"
  press Tab "View Content check box"
  press Tab "Chek Extension check box"
  press Tab "New name text" "the name box"
  local warning="WARN! the name is taken" on
  xdotool key ctrl+a
  press b "$warning" "the warning as a taken name is typed"
  on=$heard_at
  # Enter only beeps while the name is taken, and the warning stays on; a letter then
  # makes the name free, and taking it back makes it taken again.
  xdotool key Return
  press q "q "
  if spoken | tail -n +"$((on + 1))" | grep -q -F -- "$warning"; then
    fail "the warning was heard again while it stayed on"
  fi
  press BackSpace "$warning" "the warning as it came back"
  say "ok: the warning is heard once as it turns on, and again when it comes back"
  [[ -f $work/app/a.txt && -f $work/app/b.txt ]] || fail "the warning's keys renamed a file"
}

if [[ ${1:-} == --in-session ]]; then
  work=$2
  source "$here/x_server.sh"
  zol_pid=
  orca_pid=
  orca_log=
  end_session() {
    stop_process "$zol_pid"
    stop_process "$orca_pid"
  }
  trap end_session EXIT
  in_session
  say "passed"
  exit 0
fi

(($# == 1)) || fail "usage: screen_reader.sh ZOL-BINARY"
zol_binary=$1
[[ -f $zol_binary && -x $zol_binary ]] || fail "no program at $zol_binary"
command -v orca >/dev/null || skip "Orca is not installed (bash tools/install-deps.sh installs it)"
need_tools Xvfb xauth xdotool dbus-run-session

work=$(mktemp -d "${TMPDIR:-/tmp}/zol-screen-reader.XXXXXX")
source "$here/x_server.sh"
cleanup() {
  stop_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -m 0700 "$work/runtime"
mkdir -p "$work/home" "$work/app"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
# What Orca and the program say is checked in English, whatever the user's language.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset LANGUAGE WAYLAND_DISPLAY NO_AT_BRIDGE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS \
  QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION

start_x_server 1280x1024 "$start_timeout"
say "X server on $DISPLAY"

cp "$zol_binary" "$work/app/zol"
for name in a.txt b.txt c.txt; do
  printf '%s\n' "$name" >"$work/app/$name"
done

# A session bus of the test's own; the accessibility bus that Orca and ZOL meet on is
# started from it.
status=0
dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$work" 2>"$work/session.log" || status=$?
if ((status != 0 && status != skip_status)); then
  grep -v '^dbus-daemon\[' "$work/session.log" | tail -n 40 >&2 || true
fi
exit "$status"
