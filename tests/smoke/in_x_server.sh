#!/usr/bin/env bash
# Runs a test program in an X server of its own, as a real window on a real display:
#
#   in_x_server.sh PROGRAM [ARGUMENTS...]
#
# Where Xvfb is not installed the test is skipped, saying why, with status 77; CI installs
# it (tools/install-deps.sh test).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" "in X server"

(($# >= 1)) || fail "usage: in_x_server.sh PROGRAM [ARGUMENTS...]"
for tool in Xvfb xauth; do
  if ! command -v "$tool" >/dev/null; then
    say "skipped: $tool is not installed (bash tools/install-deps.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zol-x.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
trap 'stop_process "$xvfb_pid"; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
# The scale the registration asks for is kept: the language windows are drawn at 2 too.
own_session
start_x_server 1280x1024 20
"$@"
