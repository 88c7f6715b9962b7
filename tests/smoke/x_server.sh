# What the real-window tests share, sourced by them: an X server of the test's own, ending
# what a test started, and waiting for ZOL's windows, boxes and end. The test sources
# tools/script-messages.sh, for fail, and defines work (its temporary folder),
# start_timeout and exit_timeout (in seconds).

# A desktop session of the test's own in $work: the runtime folder, where the lock that
# keeps a second copy out lives, so that a copy of ZOL the user runs never meets the ones
# started here; no session bus, so that nothing of the user's desktop is reached and none
# is started; the X platform; and none of the user's desktop settings. The scale is the
# caller's to keep or to clear.
own_session() {
  mkdir -m 0700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_QPA_PLATFORMTHEME \
    XDG_CURRENT_DESKTOP DESKTOP_SESSION
}

# Ends process $1, if it runs: asked first, killed when it does not end within 2 seconds.
stop_process() {
  local pid=$1
  [[ -n $pid ]] || return 0
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in {1..20}; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# Starts an X server with a screen of size $1 (WIDTHxHEIGHT), waiting at most $2 seconds,
# and exports DISPLAY and XAUTHORITY for it; xvfb_pid is its process.
# It picks its own display number and is open only to holders of our cookie. It is never
# reset: by default a server resets itself whenever its last client leaves, and a client
# started then may not get in. It accepts every cookie in the file whatever display the
# entry names, so the entry for the real number can be added once the server has told it.
xvfb_pid=
start_x_server() {
  local screen=$1 timeout=$2 cookie display_fd deadline
  export XAUTHORITY=$work/Xauthority
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauth -q -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 "${screen}x24" -dpi 96 \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  deadline=$((SECONDS + timeout))
  until [[ -s $work/display ]]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tr '\n' ' ' <"$work/xvfb.log")"
    ((SECONDS < deadline)) || fail "Xvfb gave no display number within ${timeout}s"
    sleep 0.1
  done
  export DISPLAY=:$(head -n 1 "$work/display")
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
}

# Whether the trace $1 shows the folder $2 (a full path, as an extended regular
# expression) listed. A trace is kept in $work/$1.trace.PID, a file for each thread, so
# that no call is cut in two by another thread's.
listed_folder() {
  grep -qE "\"$2/?\", O_RDONLY\|O_NONBLOCK\|O_CLOEXEC\|O_DIRECTORY\) = [0-9]" "$work/$1.trace".*
}

# Sets found_window to the visible window titled "ZOL" that process $1 shows, waiting for it.
found_window=
wait_for_window() {
  local pid=$1 what=$2 log=$3 ids
  local deadline=$((SECONDS + start_timeout))
  while :; do
    ids=$(xdotool search --all --onlyvisible --pid "$pid" --name '^ZOL$' 2>/dev/null || true)
    if [[ -n $ids ]]; then
      found_window=$(head -n 1 <<<"$ids")
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "$what ended before showing a window titled ZOL; its output: $(tr '\n' ' ' <"$log")"
    ((SECONDS < deadline)) || fail "$what showed no window titled ZOL within ${start_timeout}s"
    sleep 0.2
  done
}

# Waits for process $1 to end and sets exit_status to its exit status.
exit_status=
wait_for_exit() {
  local pid=$1 what=$2
  local deadline=$((SECONDS + exit_timeout))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$what did not end within ${exit_timeout}s"
    sleep 0.1
  done
  exit_status=0
  wait "$pid" || exit_status=$?
}

# Gives window $1 the keyboard focus; there is no window manager to do it.
focus_window() {
  timeout 5 xdotool windowfocus --sync "$1" || fail "could not give the focus to window $1"
}

# Waits until process $1 shows a message box beside its window $2, gives it the focus and
# sets box to it.
box=
wait_for_box() {
  local pid=$1 window=$2 ids count
  local deadline=$((SECONDS + start_timeout))
  while :; do
    ids=$(xdotool search --all --onlyvisible --pid "$pid" --name '^ZOL$' 2>/dev/null || true)
    count=$(grep -c . <<<"$ids" || true)
    ((count >= 2)) && break
    ((SECONDS < deadline)) || fail "no message box came up within ${start_timeout}s"
    sleep 0.1
  done
  box=$(grep -v "^$window\$" <<<"$ids" | head -n 1)
  focus_window "$box"
}

# Waits until the message box is gone.
wait_for_box_to_close() {
  local deadline=$((SECONDS + start_timeout))
  while xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; do
    ((SECONDS < deadline)) || fail "the message box did not close"
    sleep 0.1
  done
}

# Waits until process $1 shows a message box beside its window $2, then answers it with
# key $3 and waits for the box to go.
answer_box() {
  wait_for_box "$1" "$2"
  xdotool key "$3"
  wait_for_box_to_close
}
