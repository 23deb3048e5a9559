#!/usr/bin/env bash
# Installs the Debian packages Strumo needs, skipping those already there.
# Sourced by the other scripts:
#   source scripts/deps.sh           what building and running the program needs
#   source scripts/deps.sh --tests   that, and what the tests and benchmarks need
# Any other argument names a further package of the caller's own.
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation
)
# GoogleTest, Google Benchmark, the X client library of the start-up timer and the locale sources the error-log test
# builds fr_FR.ISO-8859-1 from, then the Debian tools the packaging tests run: validators, lintian, man, the .deb
# builder's helpers, a virtual X server, and the GTK theme of Qt; then the screen reader's session: Orca,
# speech-dispatcher, the session and accessibility buses, a window manager, a keyboard driver.
test_packages=(
    googletest libgtest-dev libbenchmark-dev libxcb1-dev locales
    desktop-file-utils appstream lintian man-db dpkg-dev file xvfb xauth x11-utils
    qt6-gtk-platformtheme
    orca speech-dispatcher dbus at-spi2-core openbox xdotool
    # The French voice the window scenarios hear every name with.
    espeak-ng
    # The Windows build (scripts/test-windows.sh): the mingw-w64 compiler, and Wine to run its tests.
    g++-mingw-w64-x86-64-posix wine wine64
    # Its window tests: Wine's "MS Sans Serif"; the installer's build and its zip twin.
    fonts-wine nsis zip
    # The layout check of the sources against .clang-format, and the check of every shell script.
    clang-format shellcheck
    # The page: the core compiled to WebAssembly, its fonts cut to WOFF2 (fonttools, brotli), and the browser its
    # tests drive.
    emscripten fonttools python3-fonttools python3-brotli chromium
)

packages=("${build_packages[@]}")
for argument in "$@"; do
    if [[ $argument == --tests ]]; then
        packages+=("${test_packages[@]}")
    else
        packages+=("$argument")
    fi
done

# The web tests' driver runs on Node, with its packages from npm: Debian's,
# unless the machine has a Node of its own.
if [[ " $* " == *" --tests "* ]]; then
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if ((${#missing[@]})); then
    sudo=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages, and no sudo to install them: as root, run apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The screen-reader test speaks French: it needs the fr_FR.UTF-8 locale.
if [[ " $* " == *" --tests "* ]] && ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8'; then
    echo "Generating the fr_FR.UTF-8 locale"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" localedef -i fr_FR -c -f UTF-8 fr_FR.UTF-8
fi
