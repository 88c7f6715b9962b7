#!/usr/bin/env bash
# ZOL started as `make run` starts it, in a real X server of its own, twice: each run
# opens the folder of sample files, made afresh, names it in one line on the terminal,
# and lists it rather than the build folder that holds the program. A batch of the
# first run renames the sample files alone, among them the one whose numbered name is
# taken; the second run finds every sample file back under its first name.
#
#   make_run.sh ZOL-BINARY SOURCE-DIR
#
# The build folder is one of the test's own, holding a copy of the program, so that the
# sample folder is made there. Every wait is bounded; the X server, ZOL and the temporary
# folder are removed on every exit. Needs Xvfb, xauth, xdotool, xwininfo and strace.
set -euo pipefail

readonly start_timeout=20
readonly exit_timeout=10

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" "make run"

(($# == 2)) || fail "usage: make_run.sh ZOL-BINARY SOURCE-DIR"
zol_binary=$1
source_dir=$2
need_tools Xvfb xauth xdotool xwininfo strace

work=$(mktemp -d "${TMPDIR:-/tmp}/zol-make-run.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
run_pid=
cleanup() {
  stop_process "$run_pid"
  stop_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

own_session
unset QT_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
mkdir -p "$work/home" "$work/build"
export HOME=$work/home XDG_STATE_HOME=$work/home/.local/state
export XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
build=$work/build
sample=$build/sample
cp "$zol_binary" "$build/zol"

start_x_server 1280x1024 "$start_timeout"
say "X server on $DISPLAY"

sample_files() {
  (cd "$sample" && ls -A | tr '\n' '|')
}

# Starts what `make run` runs after building, under strace, until the window shows;
# sets zol to the program's process and window to its window, and checks the one line
# and the folder listed.
zol=
window=
start_run() {
  local name=$1 zol_pid= deadline=$((SECONDS + start_timeout))
  (cd "$source_dir" && exec strace -ff -qq -e trace=openat -o "$work/$name.trace" \
    bash tools/run-sample.sh "$build") >"$work/$name.out" 2>"$work/$name.err" &
  run_pid=$!
  until zol_pid=$(pgrep -P "$run_pid" -x zol); do
    ((SECONDS < deadline)) || fail "the $name run started no zol: $(cat "$work/$name.out" "$work/$name.err")"
    sleep 0.1
  done
  wait_for_window "$zol_pid" "the $name run" "$work/$name.err"
  window=$found_window
  zol=$zol_pid
  local line="make run: ZOL opens $sample/, sample files made afresh for each run; to open another folder: $build/zol FOLDER"
  [[ $(cat "$work/$name.out") == "$line" ]] || fail "the $name run said on the terminal: $(cat "$work/$name.out")"
  listed_folder "$name" "$sample" ||
    fail "the $name run did not list the sample folder: $(grep -h O_DIRECTORY "$work/$name.trace".* | tr '\n' ' ')"
  if listed_folder "$name" "$build"; then
    fail "the $name run listed the build folder"
  fi
  say "ok: the $name run opens $sample/ and says so in one line"
}

end_run() {
  kill -TERM "$zol"
  wait_for_exit "$run_pid" "the $1 run, after SIGTERM"
  run_pid=
}

start_run first
first_files=$(sample_files)
[[ $first_files == *'Beach.JPG|'* && $first_files == *'img00001.jpg|'* && $first_files == *'.hidden.txt|'* ]] ||
  fail "the sample folder holds $first_files"
# Change, the mode the window starts in, with the prefix img: the first file's numbered
# name is taken by the sample made for it.
focus_window "$window"
xdotool mousemove --window "$window" $(((4740 + 120 + 300) / 15)) $(((720 + 660 + 150) / 15)) click 1
xdotool type img
xdotool key Return
answer_box "$zol" "$window" Return
deadline=$((SECONDS + exit_timeout))
until [[ -f "$sample/img00001 (1) .jpg" ]]; do
  ((SECONDS < deadline)) || fail "the batch did not give Beach.JPG the free numbered name: $(sample_files)"
  sleep 0.1
done
[[ $(head -n 1 "$sample/img00001 (1) .jpg") == "An upper-case extension"* ]] ||
  fail "\"img00001 (1) .jpg\" is not Beach.JPG"
[[ -x $build/zol && -f $sample/.hidden.txt && -f $sample/more/inside.txt ]] ||
  fail "the batch renamed what it should not have: $(ls -A "$build" | tr '\n' ' ')"
say "ok: a batch in the sample folder renames its files alone: $(sample_files)"
end_run first

start_run second
[[ $(sample_files) == "$first_files" ]] || fail "the second run's sample folder holds $(sample_files), not $first_files"
say "ok: the second run's sample folder is made afresh"
end_run second
say "passed"
