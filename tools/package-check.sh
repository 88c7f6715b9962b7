#!/usr/bin/env bash
# Checks the Debian package that `cpack -G DEB` made in the build folder: its name and
# control fields, the files it holds, that it claims no folders, its desktop entries, and
# what lintian says of it (errors and hardening tags fail, warnings are only shown). On CI
# (CI=true, as root) it also installs the package with apt-get where a file manager opens
# folders, checks that the program that opens folders is the same after, that the
# installed program finds all its libraries and starts, and that the file manager's folder
# menu opens it, and removes the package again.
#
#   bash tools/package-check.sh BUILD-DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/script-messages.sh" package-check

(($# == 1)) || fail "usage: package-check.sh BUILD-DIR"
build_dir=$1
need_tools dpkg-deb lintian desktop-file-validate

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
[[ $depends == *qt6-translations-l10n* ]] || fail "Depends lacks Qt's own translations: '$depends'"
say "ok: zol $version for $arch, Depends: $depends"

# "Rename Files with ZOL" for a folder, where each file manager reads its system-wide
# entries: Dolphin (KIO), Nemo, PCManFM, PCManFM-Qt and Caja (caja-actions), Thunar's
# Send To, and Nautilus through nautilus-python.
menus=(
  /usr/share/kio/servicemenus/org.example.zol.desktop
  /usr/share/nemo/actions/org.example.zol.nemo_action
  /usr/share/file-manager/actions/org.example.zol.desktop
  /usr/share/Thunar/sendto/org.example.zol.desktop
  /usr/share/nautilus-python/extensions/zol_nautilus.py
)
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
  "${menus[@]/#/.}"
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$contents" || true)
[[ -z $outside ]] || fail "the package installs outside /usr: $(tr '\n' ' ' <<<"$outside")"
say "ok: the package holds the program, its desktop files, file managers' menu entries, icons, manual page and docs"

unpacked=$(mktemp -d "${TMPDIR:-/tmp}/zol-package.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
# A desktop entry among the applications that names folders, or a list of defaults, would
# make ZOL the program that opens every folder of the desktop.
claims=$(grep -l 'inode/directory' "$unpacked"/usr/share/applications/*.desktop || true)
[[ -z $claims ]] || fail "the package's desktop entry claims folders: ${claims#"$unpacked"}"
lists=$(grep -E '(mimeapps|defaults)\.list$' <<<"$contents" || true)
[[ -z $lists ]] || fail "the package holds a list of default programs: $(tr '\n' ' ' <<<"$lists")"
# Every desktop entry of a type the validator knows; the others are of a file manager's own.
for entry in "$unpacked"/usr/share/applications/*.desktop "$unpacked"/usr/share/Thunar/sendto/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects ${entry#"$unpacked"}"
done
say "ok: the package claims no folders, and desktop-file-validate passes its desktop entries"

# lintian exits non-zero on errors only; its warnings and informational tags are shown
# for the reader. A hardening tag, informational as most of them are, fails: the
# program is built with Debian's hardening flags.
lintian_status=0
lintian_output=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb") || lintian_status=$?
[[ -z $lintian_output ]] || echo "$lintian_output"
((lintian_status == 0)) || fail "lintian reports errors (status $lintian_status)"
hardening=$(grep -E '^[A-Z]: [^ ]+: hardening-' <<<"$lintian_output" || true)
[[ -z $hardening ]] || fail "lintian reports the program built without hardening: $(tr '\n' ' ' <<<"$hardening")"
say "ok: lintian reports no error and no hardening tag"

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

# The program that opens folders, asked as a desktop without a list of defaults of its
# own asks, in a home folder of the check's own: then only mimeinfo.cache decides.
opener_home=$unpacked/home
mkdir "$opener_home"
folder_opener() {
  (
    export HOME=$opener_home XDG_CONFIG_HOME=$opener_home/.config XDG_DATA_HOME=$opener_home/.local/share
    unset XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
    echo "xdg-mime: $(xdg-mime query default inode/directory)"
    if command -v gio >/dev/null; then
      echo "gio: $(gio mime inode/directory | head -n 1)"
    fi
  )
}
need_tools xdg-mime
lists=$(grep -ls 'inode/directory' /etc/xdg/*mimeapps.list /usr/local/share/applications/*.list \
  /usr/share/applications/*.list 2>/dev/null || true)
[[ -z $lists ]] || fail "a list of defaults sets the folder opener here ($(tr '\n' ' ' <<<"$lists")), so a change would not show"
opener_before=$(folder_opener)
grep -q '^xdg-mime: .*\.desktop$' <<<"$opener_before" ||
  fail "no file manager opens folders here, so a change would not show (bash tools/install-deps.sh installs PCManFM and Thunar): $opener_before"

cleanup() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zol >/dev/null 2>&1 || true
  rm -rf "$unpacked"
}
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

opener_after=$(folder_opener)
[[ $opener_after == "$opener_before" ]] ||
  fail "installing ZOL changed the program that opens folders: before $(tr '\n' ' ' <<<"$opener_before"), after $(tr '\n' ' ' <<<"$opener_after")"
! grep -q '^inode/directory=.*org\.example\.zol' /usr/share/applications/mimeinfo.cache ||
  fail "mimeinfo.cache lists ZOL for folders: $(grep '^inode/directory=' /usr/share/applications/mimeinfo.cache)"
say "ok: the program that opens folders is the same: $(tr '\n' ' ' <<<"$opener_after")"
for menu in "${menus[@]}"; do
  [[ -f $menu ]] || fail "the installed package has no $menu"
done
bash "$(dirname "$0")/../tests/smoke/file_manager.sh" /usr/bin/zol /usr/share ||
  fail "PCManFM's or Thunar's folder menu does not open the installed ZOL"
say "ok: the menu entries are installed, and PCManFM's and Thunar's open ZOL on a folder"
say "passed"
