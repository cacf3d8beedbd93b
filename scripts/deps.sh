#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, quietly and only
# when one is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-ezdxf
  zlib1g-dev libminizip-dev libxml2-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg62-turbo-dev libtiff-dev
  libegl-dev libopengl-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  hershey-fonts-data fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei fonts-arphic-uming
  libedit-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
