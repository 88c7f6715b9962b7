#!/usr/bin/env bash
# The program is built with Debian's hardening: every flag that dpkg-buildflags gives
# for C++ with all its hardening features on is in the compile command of each of the
# program's sources, and the program file shows what the flags make of it: a
# position-independent executable, relocations read-only and bound at start, the stack
# protector and fortified functions. Skipped, with why, in a sanitizer build, which is
# built without them, and in a build without the optimizer (Debug).
#
#   hardening.sh ZOL-BINARY COMPILE-COMMANDS.json
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../tools/script-messages.sh" hardening

(($# == 2)) || fail "usage: hardening.sh ZOL-BINARY COMPILE-COMMANDS.json"
zol=$1
commands=$2
need_tools dpkg-buildflags readelf python3
[[ -f $commands ]] || fail "no compile commands at $commands"

# dpkg-buildflags's hardening alone: its optimisation, debugging and reproducibility
# flags are the build type's business.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-all"
export DEB_CPPFLAGS_MAINT_STRIP="-Wdate-time" DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
read -ra compile_flags <<<"$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
read -ra link_flags <<<"$(dpkg-buildflags --get LDFLAGS)"
((${#compile_flags[@]} && ${#link_flags[@]})) || fail "dpkg-buildflags gives no hardening flags"
say "dpkg-buildflags gives ${compile_flags[*]} and, to link, ${link_flags[*]}"

# The compile command of every source of the program's layers, main.cpp among them.
sources=$(python3 -c '
import json, sys
for entry in json.load(open(sys.argv[1])):
    print(entry["file"], "\t", entry["command"])' "$commands")
if grep -q -e '-fsanitize=' <<<"$sources"; then
  say "skipped: a sanitizer build is built without the hardening"
  exit 77
fi
main=$(grep '/main\.cpp' <<<"$sources") || fail "the compile commands hold no main.cpp"
# The fortified functions need the optimizer, which a Debug build goes without.
if ! grep -Eq -e ' -O([1-3sg]|fast)( |$)' <<<"$main"; then
  say "skipped: a build without the optimizer cannot have fortified functions (the package's is optimized)"
  exit 77
fi
while IFS=$'\t' read -r file command; do
  for flag in "${compile_flags[@]}"; do
    [[ " $command " == *" $flag "* ]] || fail "$file is compiled without $flag: $command"
  done
done <<<"$sources"
say "ok: every source is compiled with ${compile_flags[*]}"

# What each linker flag makes of the program: -z relro a read-only segment, -z now
# immediate binding. A flag this test does not know is one the build may lack.
headers=$(readelf -lW "$zol")
dynamic=$(readelf -dW "$zol")
symbols=$(readelf --dyn-syms -W "$zol")
for flag in "${link_flags[@]}"; do
  case $flag in
    -Wl,-z,relro) grep -q 'GNU_RELRO' <<<"$headers" || fail "the program has no read-only relocations (GNU_RELRO)" ;;
    -Wl,-z,now)
      grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" ||
        fail "the program binds lazily: $(grep FLAGS <<<"$dynamic")"
      ;;
    *) fail "dpkg-buildflags gives $flag to link, which this test cannot check the program for" ;;
  esac
done
grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic" || fail "the program is not position-independent"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program calls no stack protector"
grep -Eq ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || fail "the program calls no fortified function"
say "ok: the program is position-independent, bound at start, with read-only relocations, the stack protector and fortified functions"
