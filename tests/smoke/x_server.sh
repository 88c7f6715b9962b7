# What the real-window tests share, sourced by them: an X server of the test's own, and
# ending what a test started. The test defines fail, and work, its temporary folder.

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
