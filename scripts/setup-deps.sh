#!/usr/bin/env bash
# Installs the system packages Hueloom needs to build, test and run.
# Idempotent: asks dpkg first and calls apt-get only for what is missing.
#   HUELOOM_SKIP_DEPS=1   check and install nothing (a machine that has the packages under
#                         other names, or that is not Debian)
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  qt6-base-dev libgl-dev
  libxlsxwriter-dev liborcus-dev libixion-dev libboost-dev libfreexl-dev zlib1g-dev
  fonts-ipafont-gothic qt6-translations-l10n
  xvfb xauth poppler-utils
  libbenchmark-dev clang clang-format
  desktop-file-utils libxml2-utils python3
  xdg-utils qt6-l10n-tools
)

if [ "${HUELOOM_SKIP_DEPS:-0}" = 1 ]; then
  exit 0
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  cat >&2 <<MSG
setup-deps: dpkg-query not found, so the packages cannot be checked here (this script
knows Debian 12 and its package names). Install these or your system's counterparts:
  ${packages[*]}
then run again with HUELOOM_SKIP_DEPS=1 to skip this check.
MSG
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup-deps: not root and no sudo: install as root:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
