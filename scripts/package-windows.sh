#!/usr/bin/env bash
# Builds the Windows packages with one command: the installer
# strumo-<version>-setup.exe (NSIS) and the portable strumo-<version>-win64.zip,
# cross-built with mingw-w64, into dist/ or the folder given.
# Usage: scripts/package-windows.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-dist}")
build="build-windows-release"
source scripts/deps.sh g++-mingw-w64-x86-64-posix nsis zip

cmake --preset windows-release >/dev/null
cmake --build "$build" -j "$(nproc)" --target strumo_windows_packages
mkdir -p "$out"
cp "$build"/packaging/windows/strumo-*-setup.exe "$build"/packaging/windows/strumo-*-win64.zip "$out/"
ls -l "$out"/strumo-*-setup.exe "$out"/strumo-*-win64.zip
