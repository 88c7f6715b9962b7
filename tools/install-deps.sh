#!/usr/bin/env bash
# Installs the Debian packages that a make command needs, only those that are
# missing, and says which. Safe to run again and again. None of them starts a
# service.
#
#   bash tools/install-deps.sh run       # building and running the program (make run)
#   bash tools/install-deps.sh package   # and its Debian package (make package)
#   bash tools/install-deps.sh test      # the program, its tests and the package's checks (make test)
#   bash tools/install-deps.sh clang     # and the sanitizer build and fuzzers (make sanitize, make stress)
#   bash tools/install-deps.sh fresh-root   # only the fresh Debian root's maker (tools/fresh-root-check.sh)
#   bash tools/install-deps.sh TIER --list  # the tier's packages, one a line; installs nothing
#
# The volumes the tests mount are installed only where the tests can mount
# them: as root, with /dev/fuse for the FUSE volumes. Elsewhere those tests
# skip with their reason.
set -euo pipefail

tier=${1:-test}

# One group of packages a line, so that lists grow without clashing.
run_packages=(
  cmake g++ make qt6-base-dev                               # the program
  qt6-l10n-tools qt6-tools-dev                              # lupdate and lrelease, and their CMake functions
)
package_packages=(
  dpkg-dev file                                             # dpkg-shlibdeps fills Depends; CPack finds the programs with file
)
test_packages=(
  libgtest-dev                                              # the unit and window tests
  xvfb xauth xdotool x11-utils strace procps imagemagick    # the real-window smoke test and its screenshot
  orca at-spi2-core dbus-daemon python3-pyatspi            # the screen reader test, on buses of its own
  fonts-dejavu-core fonts-noto-core fonts-liberation2       # the faces the captions are checked at
  desktop-file-utils appstream lintian                      # desktop files and the Debian package's checks
  pcmanfm libfm-modules libgail-common libatk-adaptor       # PCManFM's folder menu, worked under Xvfb
  thunar                                                    # Thunar's, likewise
  gir1.2-nautilus-4.0                                       # Nautilus's extension, loaded against its bindings
  xdg-utils libglib2.0-bin                                  # the program that opens folders, asked before and after
  qt6-translations-l10n                                     # Qt's own texts, which the package depends on
  fonts-wqy-microhei                                        # a small face with Chinese characters, for the zh_CN window
  locales                                                   # en_GB.UTF-8, which the English tests run under too
)
image_volume_packages=(
  xfsprogs e2fsprogs                                        # loop-mounted images
)
fuse_volume_packages=(
  fuse3 dosfstools fusefat exfatprogs exfat-fuse            # FAT and exFAT sticks
  ntfs-3g                                                   # NTFS
  bindfs mergerfs                                           # a pass-through and a union of folders
  sshfs openssh-sftp-server                                 # a network share, served over a pipe
  cryfs gocryptfs encfs                                     # encrypted vaults
  rclone                                                    # a cloud mount
  archivemount fuse-zip                                     # archives as folders
)
clang_packages=(
  clang libclang-rt-dev                                     # sanitizer build and fuzzers
)
fresh_root_packages=(
  debootstrap debian-archive-keyring                        # a fresh minimal Debian root, its packages checked
)

packages=("${run_packages[@]}")
case $tier in
  run) ;;
  package) packages+=("${package_packages[@]}") ;;
  fresh-root) packages=("${fresh_root_packages[@]}") ;;
  test | clang)
    packages+=("${package_packages[@]}" "${test_packages[@]}")
    if ((EUID == 0)); then
      packages+=("${image_volume_packages[@]}")
      [[ -c /dev/fuse ]] && packages+=("${fuse_volume_packages[@]}")
    fi
    [[ $tier == clang ]] && packages+=("${clang_packages[@]}")
    ;;
  *)
    echo "usage: install-deps.sh run|package|test|clang|fresh-root [--list]" >&2
    exit 2
    ;;
esac

# --list names the tier's packages, one a line, and installs nothing.
if [[ ${2:-} == --list ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# The locales the tests run under besides C.UTF-8, made once, by root only.
test_locales=(en_GB.UTF-8)

generate_test_locales() {
  [[ $tier == test || $tier == clang ]] && ((EUID == 0)) || return 0
  local name wanted=()
  for name in "${test_locales[@]}"; do
    # locale -a names them in lower case, without the dash: en_GB.utf8.
    locale -a 2>/dev/null | grep -qixF "${name/UTF-8/utf8}" || wanted+=("$name")
  done
  ((${#wanted[@]})) || return 0
  echo "Generating the locales: ${wanted[*]}"
  for name in "${wanted[@]}"; do
    grep -qxF "$name UTF-8" /etc/locale.gen 2>/dev/null || echo "$name UTF-8" >>/etc/locale.gen
  done
  locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  generate_test_locales
  exit 0
fi

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
sudo=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages. Run as root:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing the missing Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" "${install[@]}"
generate_test_locales
