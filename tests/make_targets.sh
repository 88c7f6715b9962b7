#!/usr/bin/env bash
# What the README's make commands run, read from make's dry run: `make run` builds the
# program alone and starts it on the sample folder (tools/run-sample.sh), and
# `make package` installs only what building the package needs, the tests left out:
# the run tier and the two packages CPack's Debian generator calls beyond it.
#
#   make_targets.sh SOURCE-DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../tools/script-messages.sh" "make targets"

(($# == 1)) || fail "usage: make_targets.sh SOURCE-DIR"
cd "$1"
# A make that runs this test hands its own flags down; the dry runs take none of them.
unset MAKEFLAGS MFLAGS MAKELEVEL
build=$(mktemp -d "${TMPDIR:-/tmp}/zol-make-targets.XXXXXX")
trap 'rm -rf "$build"' EXIT

# The commands of `make $1`, one a line.
dry_run() {
  make -n -s "$1" BUILD="$build" CMAKE_FLAGS= WERROR=OFF
}

expect_line() {
  local target=$1 line=$2 commands=$3
  grep -qxF -- "$line" <<<"$commands" || fail "make $target does not run '$line'; it runs: $(tr '\n' '|' <<<"$commands")"
}

for target in run package; do
  commands=$(dry_run "$target")
  expect_line "$target" "bash tools/install-deps.sh $target" "$commands"
  grep -q -- '-DBUILD_TESTING=OFF' <<<"$commands" || fail "make $target builds the tests: $(tr '\n' '|' <<<"$commands")"
  [[ $target != run ]] || [[ $(tail -n 1 <<<"$commands") == "bash tools/run-sample.sh $build" ]] ||
    fail "make run does not end by starting the sample run: $(tr '\n' '|' <<<"$commands")"
done
say "ok: make run and make package install their own tiers and build no tests; make run starts the sample run"

tier() {
  bash tools/install-deps.sh "$1" --list | sort
}
added=$(comm -13 <(tier run) <(tier package) | tr '\n' ' ')
[[ $added == "dpkg-dev file " ]] || fail "the package tier adds to the run tier: $added"
say "ok: the package tier adds only dpkg-dev (dpkg-shlibdeps) and file to the run tier"
