#!/usr/bin/env bash
# Installs the Debian packages that building and testing ZOL needs, only those
# that are missing, and says which. Safe to run again and again.
set -euo pipefail

packages=(
  cmake g++ make qt6-base-dev libgtest-dev        # build
  xvfb xauth xdotool x11-utils strace procps imagemagick  # the real-window smoke test and its screenshot
  fonts-dejavu-core fonts-noto-core fonts-liberation2  # the faces the captions are checked at
  desktop-file-utils appstream lintian dpkg-dev   # desktop files and the Debian package
  clang libclang-rt-dev                           # sanitizer build and fuzzers
  fuse3 dosfstools fusefat exfatprogs exfat-fuse  # the volume tests: FAT and exFAT through FUSE,
  ntfs-3g bindfs xfsprogs e2fsprogs               # NTFS, a pass-through, loop-mounted images,
  sshfs openssh-server openssh-client             # and a share through an sshd of the test's own
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "Installing the missing Debian packages: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
