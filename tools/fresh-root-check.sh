#!/usr/bin/env bash
# The README's set-up on a machine that has nothing. Makes a fresh minimal Debian 12 root
# (debootstrap --variant=minbase, from the mirror this machine's apt takes bookworm from),
# adds only what the README says a user must have first (make, and git to clone), clones
# the committed HEAD of this checkout into it and, as root there:
#   1. `make run` with no display: it must install what the program needs, build it, and
#      end with the program's one line saying it needs a desktop session (status 1, no
#      core dump). It runs first, so that its own packages are proved enough;
#   2. `make package`, which must make the Debian package with the packages it adds
#      alone, before any of the tests' are there;
#   3. `make test`, which must pass.
#
#   bash tools/fresh-root-check.sh      # as root
#
# Exits 77, saying why, where it cannot run: not root, no mirror in apt's sources, the
# mirror out of reach, debootstrap not to be had. The bare root (debootstrap, git and
# make) is kept as a tarball in ZOL_FRESH_ROOT_CACHE (/var/cache/zol-fresh-root by
# default, outside the checkout) for a week, so that a run on the same machine starts
# without debootstrap; nothing that the README's commands install is kept, as each run
# unpacks the bare root afresh. The logs of the last run stay in the cache's logs/.
# The root itself (bound on itself, so that it is a mount as on a machine), /proc, /sys,
# /dev (bound, so /dev/fuse and the loop devices are there), /dev/pts, /dev/shm and /run
# are mounted in a mount namespace of the check's own, which the machine never sees, and
# unmounted on every exit; the processes started in the root live in a PID namespace of
# their own and end with it.
set -euo pipefail

readonly suite=bookworm
readonly skip_status=77
readonly base_packages=git,make
# A bare root older than this is made afresh, so that its packages do not fall far
# behind the mirror's.
readonly cache_days=7
readonly root_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
readonly needs_session='^zol: needs a desktop session'

source "$(dirname "${BASH_SOURCE[0]}")/script-messages.sh" fresh-root
skip() {
  say "skipped: $*"
  exit "$skip_status"
}
# The end of a log, for a failure's reason.
show_log() {
  say "the last lines of ${1##*/}:" >&2
  tail -n "${2:-40}" "$1" | cut -c1-300 | sed 's/^/  /' >&2
}

# Removes a folder this check made, never anything mounted inside it: the mounts are
# made in a namespace of their own, and this refuses should one ever show here.
remove_tree() {
  local tree=$1
  [[ -e $tree ]] || return 0
  if awk -v tree="$tree/" 'index($5 "/", tree) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    say "not removing $tree: something is still mounted in it" >&2
    return 1
  fi
  rm -rf --one-file-system "$tree"
}

# ---- inside the namespaces: the root's mounts, then the two commands

# Runs a command in the root with a login's plain environment: no display, no locale.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb \
    PATH="$root_path" "$@"
}

mounted=()
mount_in() {
  local at=$root/$1
  shift
  mount "$@" "$at"
  mounted=("$at" "${mounted[@]}")
}

end_inside() {
  local status=$?
  # Every other process of this PID namespace, which this shell is the first of.
  if (($$ == 1)); then
    kill -KILL -1 2>/dev/null || true
  fi
  local at
  for at in "${mounted[@]}"; do
    umount "$at" 2>/dev/null || umount --lazy "$at" || say "could not unmount $at" >&2
  done
  exit "$status"
}

# Runs `make $1` in the clone (saying $2 of it too), its output in $logs/make-$1.log;
# says how long it took and what it installed, and sets code to its status.
make_in_root() {
  local target=$1 start=$SECONDS
  say "make $target${2:+, $2}"
  code=0
  in_root bash -c "cd /root/zol && make $target" </dev/null >"$logs/make-$target.log" 2>&1 || code=$?
  say "make $target took $((SECONDS - start)) s"
  sed -n "s/^Installing the missing Debian packages: /fresh-root: make $target installed: /p" "$logs/make-$target.log"
}

inside() {
  root=$1
  logs=$2
  local code
  trap end_inside EXIT
  # The root a mount of its own, as on a machine: the tests that mount volumes make
  # their mount namespace private from "/", which must be a mount for that.
  mount_in "" --bind "$root"
  mount_in proc -t proc proc
  mount_in sys -t sysfs sysfs
  mount_in dev --bind /dev
  mount_in dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts
  mount_in dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
  mount_in run -t tmpfs -o mode=0755,nosuid,nodev tmpfs

  in_root git clone -q -c advice.detachedHead=false /root/zol.bundle /root/zol

  make_in_root run "with no display"
  grep -q 'Built target zol' "$logs/make-run.log" && [[ -x $root/root/zol/build/zol ]] || {
    show_log "$logs/make-run.log"
    fail "make run did not build the program"
  }
  # The program's status comes back through make, which names it on its last line.
  tail -n 1 "$logs/make-run.log" | grep -Eq '^make: \*\*\* \[Makefile:[0-9]+: run\] Error 1$' &&
    (($(grep -c "$needs_session" "$logs/make-run.log") == 1)) || {
    show_log "$logs/make-run.log"
    fail "make run did not end with the one line that a desktop session is needed and status 1 (make's status $code)"
  }
  # The program alone: that one line on stderr, nothing else, status 1.
  code=0
  in_root bash -c 'cd /root/zol && exec ./build/zol' </dev/null >"$logs/zol.out" 2>"$logs/zol.err" || code=$?
  ((code == 1)) && [[ ! -s $logs/zol.out ]] && (($(wc -l <"$logs/zol.err") == 1)) &&
    grep -q "$needs_session" "$logs/zol.err" || fail "build/zol with no display: status $code, stdout '$(cat "$logs/zol.out")', stderr '$(cat "$logs/zol.err")'"
  compgen -G "$root/root/zol/core*" >/dev/null && fail "build/zol left a core dump"
  say "no display: $(cat "$logs/zol.err") (status 1)"

  make_in_root package
  ((code == 0)) && compgen -G "$root/root/zol/build/zol_*.deb" >/dev/null || {
    show_log "$logs/make-package.log"
    fail "make package did not make the Debian package (status $code)"
  }

  make_in_root test
  if ((code != 0)); then
    say "what failed in make-test.log:" >&2
    grep -E 'FAIL|^\[  FAILED  \]|Error' "$logs/make-test.log" | cut -c1-300 | sed 's/^/  /' >&2 || true
    show_log "$logs/make-test.log" 15
    fail "make test failed in the fresh root (status $code)"
  fi
  grep -E '^[0-9]+% tests passed|^[[:space:]]*[0-9]+ - .*\(Skipped\)' "$logs/make-test.log" |
    sed 's/^[[:space:]]*/fresh-root: /' || true
}

if [[ ${1:-} == --inside ]]; then
  shift
  inside "$@"
  exit 0
fi

# ---- on the machine: the mirror, the bare root, and a run in a copy of it

checkout=$(cd "$(dirname "$0")/.." && pwd)
self=$checkout/tools/fresh-root-check.sh
((EUID == 0)) || skip "it needs root, for debootstrap, chroot and mounts"
for tool in unshare chroot flock; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
bash "$checkout/tools/install-deps.sh" fresh-root || skip "debootstrap could not be installed (see above)"

# Every "URI SUITE" that this machine's apt fetches packages from, in its order.
apt_suites() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] || continue
    awk '
      function flush(  u, s, i, j, n, m) {
        if (types ~ /(^| )deb( |$)/ && enabled != "no") {
          n = split(uris, u, " "); m = split(suites, s, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
        }
        types = uris = suites = enabled = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      /^[A-Za-z-]+:/ {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "uris") uris = $0
        else if (key == "suites") suites = $0
        else if (key == "enabled") enabled = tolower($0)
      }
      END { flush() }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e $file ]] || continue
    awk '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        if (i + 1 <= NF) print $i, $(i + 1)
      }' "$file"
  done
}
sources=$(apt_suites | sed 's|/* | |')
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$sources")
[[ -n $mirror ]] || skip "this machine's apt takes $suite from no mirror (/etc/apt/sources.list*)"
# The proxy that apt uses, or else the environment's, serves debootstrap and the root's apt.
proxy=${http_proxy:-}
eval "$(apt-config shell proxy Acquire::http::Proxy)"
[[ -z $proxy ]] || export http_proxy=$proxy
wget -q -T 30 -t 2 -O /dev/null "$mirror/dists/$suite/Release" || skip "the mirror $mirror cannot be reached from here"

cache=${ZOL_FRESH_ROOT_CACHE:-/var/cache/zol-fresh-root}
mkdir -p "$cache"
# What a run that was killed left behind.
while read -r left; do
  remove_tree "$left" || true
done < <(find "$cache" -maxdepth 1 \( -name 'run.*' -o -name 'bare.*' \) -mmin +1440)
arch=$(dpkg --print-architecture)
key=$(printf '%s\n' "$suite" "$arch" "$mirror" "$base_packages" | sha256sum | cut -c1-12)
tarball=$cache/$suite-$arch-minbase-$key.tar

# The bare root, made once a week under a lock, so that two runs do not make it at once.
exec {lock}>"$cache/lock"
flock "$lock"
if [[ -z $(find "$tarball" -mtime -"$cache_days" 2>/dev/null) ]]; then
  say "debootstrap --variant=minbase $suite from $mirror, with $base_packages"
  start=$SECONDS
  bare=$(mktemp -d "$cache/bare.XXXXXX")
  debootstrap --variant=minbase --arch="$arch" --include="$base_packages" "$suite" "$bare" "$mirror" \
    >"$cache/debootstrap.log" 2>&1 || {
    show_log "$cache/debootstrap.log"
    remove_tree "$bare"
    fail "debootstrap failed"
  }
  rm -f "$cache"/*-minbase-*.tar
  tar -C "$bare" --numeric-owner --xattrs --xattrs-include='*' -cpf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  remove_tree "$bare"
  say "the bare root took $((SECONDS - start)) s to make"
else
  say "the bare root of $(date -r "$tarball" +%F) is used again"
fi
flock -u "$lock"

head=$(git -C "$checkout" rev-parse --short HEAD)
[[ -z $(git -C "$checkout" status --porcelain) ]] ||
  say "the checkout has uncommitted changes: they are not part of the check, which clones HEAD"
say "checking HEAD $head in a fresh root"

work=$(mktemp -d "$cache/run.XXXXXX")
root=$work/root
logs=$work/logs
mkdir "$root" "$logs"
# The logs of the last run are kept, the root never.
finish() {
  rm -rf "$cache/logs"
  mv "$logs" "$cache/logs" || true
  remove_tree "$work"
}
trap finish EXIT
start=$SECONDS
tar -C "$root" --numeric-owner --xattrs --xattrs-include='*' -xpf "$tarball"
# The machine's network set-up and mirror, as a fresh install gets them; a link the root
# came with is replaced, never written through.
rm -f "$root/etc/resolv.conf" "$root/etc/apt/sources.list"
[[ ! -e /etc/resolv.conf ]] || cat /etc/resolv.conf >"$root/etc/resolv.conf"
{
  echo "deb $mirror $suite main"
  awk -v suite="$suite" '$2 == suite "-updates" || $2 == suite "-security" { print "deb " $1 " " $2 " main" }' <<<"$sources"
} >"$root/etc/apt/sources.list"
[[ -z $proxy ]] || echo "Acquire::http::Proxy \"$proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"
git -C "$checkout" bundle create -q "$root/root/zol.bundle" HEAD
say "the root took $((SECONDS - start)) s to unpack"

code=0
unshare --mount --pid --fork --kill-child --propagation private \
  bash "$self" --inside "$root" "$logs" || code=$?
((code == 0)) || fail "the check in the fresh root failed (status $code; logs in $cache/logs)"
say "passed: make run, make package and make test in a fresh $suite root, in $SECONDS s in all"
