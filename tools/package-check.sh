#!/usr/bin/env bash
# Checks the Debian package that `cpack -G DEB` made in the build folder: its name and
# control fields, the files it holds, and what lintian says of it (errors fail, warnings
# are only shown). On CI (CI=true, as root) it also installs the package with apt-get,
# checks that the installed program finds all its libraries and starts, and removes it again.
#
#   bash tools/package-check.sh BUILD-DIR
set -euo pipefail

fail() {
  echo "package-check: FAIL: $*" >&2
  exit 1
}
say() { echo "package-check: $*"; }

(($# == 1)) || fail "usage: package-check.sh BUILD-DIR"
build_dir=$1
for tool in dpkg-deb lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/install-deps.sh installs it)"
done

shopt -s nullglob
debs=("$build_dir"/zol_*.deb)
shopt -u nullglob
((${#debs[@]} == 1)) || fail "expected one zol_*.deb in $build_dir, found ${#debs[@]}"
deb=${debs[0]}
say "checking $deb"

field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
arch=$(field Architecture)
[[ $(basename "$deb") == "zol_${version}_${arch}.deb" ]] ||
  fail "the file is named $(basename "$deb"), not zol_${version}_${arch}.deb"
[[ $(field Package) == zol ]] || fail "the package is named $(field Package), not zol"
[[ $(field Section) == utils ]] || fail "the section is $(field Section), not utils"
maintainer=$(sed -n 's/^ZOL_MAINTAINER:STRING=//p' "$build_dir/CMakeCache.txt")
[[ $(field Maintainer) == "$maintainer" ]] || fail "the maintainer is $(field Maintainer), not $maintainer"
# dpkg-shlibdeps fills Depends from the libraries the program links.
depends=$(field Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt Widgets library: '$depends'"
say "ok: zol $version for $arch, Depends: $depends"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
expected=(
  ./usr/bin/zol
  ./usr/share/applications/org.example.zol.desktop
  ./usr/share/icons/hicolor/16x16/apps/zol.png
  ./usr/share/icons/hicolor/32x32/apps/zol.png
  ./usr/share/icons/hicolor/scalable/apps/zol.svg
  ./usr/share/metainfo/org.example.zol.metainfo.xml
  ./usr/share/man/man1/zol.1.gz
  ./usr/share/doc/zol/copyright
  ./usr/share/doc/zol/changelog.gz
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$contents" || true)
[[ -z $outside ]] || fail "the package installs outside /usr: $(tr '\n' ' ' <<<"$outside")"
say "ok: the package holds the program, its desktop files, icons, manual page and docs"

# lintian exits non-zero on errors only; its warnings are shown for the reader.
lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" || lintian_status=$?
((lintian_status == 0)) || fail "lintian reports errors (status $lintian_status)"
say "ok: lintian reports no error"

if [[ ${CI:-} != true ]] || ((EUID != 0)); then
  say "skipped: the install test runs only on CI, as root (CI=true)"
  say "passed"
  exit 0
fi
if dpkg-query -W -f='${Status}' zol 2>/dev/null | grep -q "install ok installed"; then
  say "skipped: the install test, as zol is installed on this machine already"
  say "passed"
  exit 0
fi
cleanup() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zol >/dev/null 2>&1 || true; }
trap cleanup EXIT
deb_path=$(realpath "$deb")
# Every library the package depends on is installed for the build already, so apt-get
# has nothing to download (its --no-download refuses local packages, hence this check).
others=$(apt-get install -s "$deb_path" 2>/dev/null | awk '$1 == "Inst" && $2 != "zol" { print $2 }')
[[ -z $others ]] || fail "installing the package would also install: $(tr '\n' ' ' <<<"$others")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb_path" >/dev/null ||
  fail "apt-get cannot install the package"
[[ -x /usr/bin/zol ]] || fail "the installed package has no /usr/bin/zol"
missing=$(ldd /usr/bin/zol | grep 'not found' || true)
[[ -z $missing ]] || fail "the installed program misses libraries: $missing"
say "ok: the package installs and its program finds all its libraries"
# The installed program starts and keeps running until it is ended; a program that
# cannot start exits at once instead.
runtime=$(mktemp -d)
status=0
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/zol >/dev/null 2>&1 || status=$?
rm -rf "$runtime"
((status == 124)) || fail "the installed program did not keep running (exit status $status)"
say "ok: the installed program starts"
say "passed"
