#!/usr/bin/env bash
# Installs the build tree into a temporary folder as a package would (prefix /usr), then
# checks the installed desktop entry, the file managers' menu entries, AppStream
# metadata, icons and manual page, works the menu entries of PCManFM, Thunar and
# Nautilus, and runs the real-window smoke test on the installed program.
#
#   installed.sh CMAKE BUILD-DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" installed

(($# == 2)) || fail "usage: installed.sh CMAKE BUILD-DIR"
cmake=$1
build_dir=$2
need_tools desktop-file-validate appstreamcli gzip
/usr/bin/python3 -c 'import gi; gi.require_version("Nautilus", "4.0")' 2>/dev/null ||
  fail "Nautilus's Python bindings are missing (bash tools/install-deps.sh installs them)"

root=$(mktemp -d "${TMPDIR:-/tmp}/zol-installed.XXXXXX")
trap 'rm -rf "$root"' EXIT

DESTDIR=$root "$cmake" --install "$build_dir" --prefix /usr >"$root/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$root/install.log")"
usr=$root/usr

[[ -x $usr/bin/zol ]] || fail "usr/bin/zol was not installed"

desktop=$usr/share/applications/org.example.zol.desktop
[[ -f $desktop ]] || fail "the desktop entry was not installed"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Icon=zol' "$desktop" || fail "the desktop entry does not name the icon zol"
# From the menu the home folder, from a file manager the folder chosen there.
grep -qx 'Exec=zol --home-by-default %f' "$desktop" || fail "the desktop entry does not start zol on a folder or the home folder"
# Claiming folders would make ZOL the program that opens every folder of the desktop.
! grep -q 'inode/directory' "$desktop" || fail "the desktop entry claims folders: $(grep 'inode/directory' "$desktop")"
grep -qx 'Name=Undo the Last Rename' "$desktop" && grep -qx 'Exec=zol --undo' "$desktop" ||
  fail "the desktop entry has no action that undoes the last rename"

# Each file manager's menu entry for a folder, where it reads them, starting ZOL on the
# folder chosen: the path of one, or the list of one for Nemo's Selection=s.
menus=(
  "kio/servicemenus/org.example.zol.desktop|Exec=zol --home-by-default %f"
  "nemo/actions/org.example.zol.nemo_action|Exec=zol --home-by-default %F"
  "file-manager/actions/org.example.zol.desktop|Exec=zol --home-by-default %f"
  "Thunar/sendto/org.example.zol.desktop|Exec=zol --home-by-default %f"
)
for menu in "${menus[@]}"; do
  file=$usr/share/${menu%%|*}
  [[ -f $file ]] || fail "${menu%%|*} was not installed"
  grep -qxF "${menu#*|}" "$file" || fail "${menu%%|*} does not run '${menu#*|}'"
  grep -qx 'Name=Rename Files with ZOL' "$file" || fail "${menu%%|*} is not named \"Rename Files with ZOL\""
done
# Thunar's entry is a desktop entry of type Application, which the validator knows; the
# others are of types of their own file manager's.
desktop-file-validate "$usr/share/Thunar/sendto/org.example.zol.desktop" || fail "desktop-file-validate rejects Thunar's entry"
extension=$usr/share/nautilus-python/extensions/zol_nautilus.py
[[ -f $extension ]] || fail "the Nautilus extension was not installed"

metainfo=$usr/share/metainfo/org.example.zol.metainfo.xml
[[ -f $metainfo ]] || fail "the AppStream metadata was not installed"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q '<launchable type="desktop-id">org.example.zol.desktop</launchable>' "$metainfo" ||
  fail "the AppStream metadata does not launch org.example.zol.desktop"

# A PNG's width and height are the two big-endian 32-bit numbers at bytes 16 to 23.
png_size() {
  od -An -j16 -N8 -tx1 "$1" | tr -d ' \n' | { read -r hex; echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"; }
}
for size in 16 32; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/zol.png
  [[ -f $png ]] || fail "the ${size}x${size} icon was not installed"
  [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is not a PNG"
  [[ $(png_size "$png") == "${size}x${size}" ]] || fail "$png is $(png_size "$png"), not ${size}x${size}"
done
svg=$usr/share/icons/hicolor/scalable/apps/zol.svg
[[ -f $svg ]] || fail "the scalable icon was not installed"
grep -q '<svg' "$svg" || fail "$svg is no SVG image"

man_page=$usr/share/man/man1/zol.1.gz
[[ -f $man_page ]] || fail "the manual page was not installed"
gzip -t "$man_page" || fail "$man_page is not a valid gzip file"
gzip -dc "$man_page" | grep -q '^\.TH ZOL 1' || fail "$man_page is not the zol(1) manual page"
gzip -dc "$man_page" | grep -q 'undo' || fail "$man_page does not describe --undo"

echo "installed: ok: desktop entry, file managers' menu entries, metadata, icons and manual page"

# Nautilus's extension, loaded against Nautilus's own bindings; the zol it starts notes
# its arguments.
mkdir "$root/bin"
printf '#!/bin/sh\nprintf "%%s\\0" "$@" >"$ZOL_ARGUMENTS.part" && mv "$ZOL_ARGUMENTS.part" "$ZOL_ARGUMENTS"\n' >"$root/bin/zol"
chmod +x "$root/bin/zol"
# No session bus: the launch is announced on none of the user's.
ZOL_ARGUMENTS=$root/zol-arguments PATH=$root/bin:$PATH XDG_DATA_DIRS=$usr/share:/usr/share HOME=$root \
  DBUS_SESSION_BUS_ADDRESS=unix:path=$root/no-bus \
  /usr/bin/python3 "$(dirname "$0")/nautilus_menu.py" "$extension" || fail "Nautilus's menu entry does not work"
echo "installed: ok: Nautilus's menu entry"

bash "$(dirname "$0")/file_manager.sh" "$usr/bin/zol" "$usr/share"
bash "$(dirname "$0")/smoke.sh" "$usr/bin/zol" --expect-icon
