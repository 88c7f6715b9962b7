# How the project's scripts speak, sourced by each with the name that starts its lines:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/script-messages.sh" package-check
#
# Every line starts with that name, so that in a log of many scripts (ctest's, CI's) a
# reader sees which one spoke, and a failure says FAIL, which the fresh-root check looks
# for in the test log. A script that has more to show a reader when it fails, such as the
# end of a log, defines failure_details; what it prints follows the reason on stderr.

readonly script_name=${1:?the name of the script that sources script-messages.sh}

say() { echo "$script_name: $*"; }

fail() {
  say "FAIL: $*" >&2
  if declare -F failure_details >/dev/null; then
    failure_details >&2
  fi
  exit 1
}

# Fails, naming the first one missing, unless every command given is on PATH.
need_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/install-deps.sh installs it)"
  done
}
