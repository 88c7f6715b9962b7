#!/usr/bin/env bash
# ZOL where no display answers, as over ssh or on a server: the window says in one line
# that it needs a desktop session and ends with status 1, never with Qt's abort and its
# core dump; --help, --help-all (with Qt's options), --version, --history and --undo
# answer as ever. Each case runs with an environment of its own that holds no DISPLAY
# or WAYLAND_DISPLAY, or a DISPLAY at which no X server listens. The offscreen
# platform, which the tests use, still opens the window.
#
#   no_display.sh ZOL-BINARY
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" no_display

(($# == 1)) || fail "usage: no_display.sh ZOL-BINARY"
zol=$1
work=$(mktemp -d)
zol_pid=
cleanup() {
  [[ -z $zol_pid ]] || kill -KILL "$zol_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/state" "$work/runtime" "$work/folder"

# A display number no X server holds, by its socket in the file system or, as Linux
# servers also listen, in the abstract namespace.
dead=7300
while [[ -e /tmp/.X11-unix/X$dead ]] || grep -q "@/tmp/.X11-unix/X$dead\$" /proc/net/unix; do
  ((++dead))
done

# The program run with nothing of this environment but what the case gives.
run() {
  env -i XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" "$@" </dev/null \
    >"$work/out" 2>"$work/err"
}

readonly needs_session='^zol: needs a desktop session to open its window, and .*DISPLAY.*WAYLAND_DISPLAY.*$'
readonly usage='^Usage: zol \[options\] \[folder\]$'
readonly no_history='^zol: the journal holds no batch or rename$'

# One line a case: a name, the display variables, the arguments, and what the program
# must answer: its status, then a pattern for all its standard output and for all its
# standard error (empty for none).
cases=(
  "window, no display set|-|FOLDER|1||$needs_session"
  "window, a DISPLAY that no server answers|DISPLAY=:$dead|FOLDER|1||$needs_session"
  "--help, no display set|-|--help|0|$usage|"
  "--help, a DISPLAY that no server answers|DISPLAY=:$dead|--help|0|$usage|"
  "--help-all, no display set|-|--help-all|0|$usage|"
  "--help-all, a DISPLAY that no server answers|DISPLAY=:$dead|--help-all|0|$usage|"
  "--version, no display set|-|--version|0|^zol [0-9.]+\$|"
  "--version, a DISPLAY that no server answers|DISPLAY=:$dead|--version|0|^zol [0-9.]+\$|"
  "a wrong use, a DISPLAY that no server answers|DISPLAY=:$dead|FOLDER FOLDER|2||^Only one folder can be opened.\$"
  "--history, no display set|-|--history|0|$no_history|"
  "--history, a DISPLAY that no server answers|DISPLAY=:$dead|--history|0|$no_history|"
  "--undo, no display set|-|--undo|2||^zol: there is nothing to undo\$"
  "--undo without a terminal, a DISPLAY that no server answers|DISPLAY=:$dead|--undo|2||^zol: there is nothing to undo\$"
)

# All of a stream must match: exactly one line when a pattern is given, nothing when not.
check_stream() {
  local what=$1 file=$2 pattern=$3 lines
  lines=$(wc -l <"$file")
  if [[ -z $pattern ]]; then
    [[ ! -s $file ]] || fail "$name: printed on $what: $(cat "$file")"
    return
  fi
  if [[ $what == stderr ]]; then
    ((lines == 1)) || fail "$name: $lines lines on stderr, not one: $(cat "$file")"
  fi
  head -n 1 "$file" | grep -Eq -- "$pattern" || fail "$name: $what is not /$pattern/: $(cat "$file")"
}

for row in "${cases[@]}"; do
  IFS='|' read -r name display arguments status out_pattern err_pattern <<<"$row"
  variables=()
  [[ $display == - ]] || variables=("$display")
  read -ra words <<<"${arguments//FOLDER/$work/folder}"
  code=0
  run "${variables[@]}" "$zol" "${words[@]}" || code=$?
  # A signal, Qt's abort among them, would show as 128 and its number.
  ((code == status)) || fail "$name: status $code, not $status: $(cat "$work/err")"
  check_stream stdout "$work/out" "$out_pattern"
  check_stream stderr "$work/err" "$err_pattern"
  # Qt's own options are listed by --help-all alone.
  qt_options=0
  grep -q -- '--platform <platformName' "$work/out" && qt_options=1
  [[ $arguments == --help-all ]] || ((qt_options == 0)) || fail "$name: lists Qt's options"
  [[ $arguments != --help-all ]] || ((qt_options == 1)) || fail "$name: lists no Qt option: $(cat "$work/out")"
  echo "no_display: $name: status $code, as it should"
done

# The offscreen platform needs no display: the window starts (it takes the instance lock
# as it loads), and a request to end closes it with status 0.
env -i XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$zol" "$work/folder" </dev/null >"$work/out" 2>"$work/err" &
zol_pid=$!
for ((tenths = 0; tenths < 200; ++tenths)); do
  [[ -e $work/runtime/zol.lock ]] && break
  kill -0 "$zol_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -e $work/runtime/zol.lock ]] || fail "offscreen: the window did not start: $(cat "$work/err")"
kill -TERM "$zol_pid"
code=0
wait "$zol_pid" || code=$?
zol_pid=
((code == 0)) || fail "offscreen: status $code after a request to end: $(cat "$work/err")"
echo "no_display: offscreen: the window started and ended on request"
echo "no_display: all cases passed"
