#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quorvex need.
# Only packages that are missing are installed; apt-get runs through sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  libxlsxwriter-dev qt6-charts-dev
  libgtest-dev libgmock-dev
  libqrencode-dev libqpdf-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
  xvfb xauth x11-utils
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libzxing-dev libpoppler-qt6-dev
  libuchardet-dev libssl-dev rapidjson-dev
  qt6-image-formats-plugins
)
if [ "${1:-}" = "--test" ]; then
  # libfile-mimeinfo-perl: outside a desktop session xdg-mime asks shared-mime-info through it;
  # without it, it asks file(1), which takes a test file for an INI file.
  # qt6-gtk-platformtheme: a GNOME desktop's theme, under which the file dialogs must stay Qt's.
  packages+=(clang-14 libclang-rt-14-dev libbenchmark-dev xdotool poppler-utils zbar-tools
             clang-format lintian appstream desktop-file-utils xdg-utils shared-mime-info
             libfile-mimeinfo-perl python3-openpyxl qt6-gtk-platformtheme)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
