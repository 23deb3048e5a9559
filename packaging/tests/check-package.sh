#!/usr/bin/env bash
# The packaging checks, one per ctest test: check-package.sh <check>.
# The environment names the build, the scratch install and the .deb; see
# CMakeLists.txt beside this script.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

desktop_file() { echo "$STRUMO_PREFIX/share/applications/$STRUMO_APP_ID.desktop"; }
desktop_key() { sed -n "s/^$1=//p" "$(desktop_file)"; }
# Fails with the output of a checker that should have said nothing.
quiet() {
    local out
    out=$("$@" 2>&1) || fail "$1 failed:"$'\n'"$out"
    [ -z "$out" ] || fail "$1 complained:"$'\n'"$out"
}

# The scratch install: what `cmake --install` puts under a /usr prefix.
check_install() {
    rm -rf "$(dirname "$STRUMO_PREFIX")"
    "$CMAKE" --install "$STRUMO_BUILD" --prefix "$STRUMO_PREFIX"
}

check_desktop_entry() {
    quiet desktop-file-validate "$(desktop_file)"
}

check_metainfo() {
    local issues='^[[:space:]]*[EWIP]: '
    local file=$STRUMO_PREFIX/share/metainfo/$STRUMO_APP_ID.metainfo.xml
    local out
    out=$(appstreamcli validate --no-net --pedantic "$file" 2>&1) || fail "$out"
    ! grep -E "$issues" <<<"$out" || fail "appstreamcli validate found the issues above"
    # The same in place: the metainfo beside the desktop file and icons it names.
    out=$(appstreamcli validate-tree --no-net --pedantic "$(dirname "$STRUMO_PREFIX")" 2>&1) || fail "$out"
    ! grep -E "$issues" <<<"$out" || fail "appstreamcli validate-tree found the issues above"
}

# The desktop file's Icon= resolves in the hicolor theme at every size.
check_icons() {
    local icon size file
    icon=$(desktop_key Icon)
    [[ $icon =~ ^[A-Za-z0-9._-]+$ ]] || fail "Icon= should be a theme icon name, not \"$icon\""
    for size in $STRUMO_ICON_SIZES; do
        file=$STRUMO_PREFIX/share/icons/hicolor/${size}x$size/apps/$icon.png
        [ -f "$file" ] || fail "no $file"
        file -b "$file" | grep -q "^PNG image data, $size x $size," || fail "$file: $(file -b "$file")"
    done
    file=$STRUMO_PREFIX/share/icons/hicolor/scalable/apps/$icon.svg
    file -b "$file" | grep -q "^SVG" || fail "$file: $(file -b "$file")"
}

# Every groff warning, not only the macro ones that --warnings shows alone.
render_warnings() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$1" >/dev/null; }

# Both pages render without a warning, and each explains every error box.
check_manual() {
    local page rendered texts text
    texts=$("$STRUMO_ERROR_TEXTS" | iconv -f WINDOWS-1252 -t UTF-8)
    for page in "$STRUMO_PREFIX"/share/man/man1/strumo.1.gz "$STRUMO_PREFIX"/share/man/fr/man1/strumo.1.gz; do
        quiet render_warnings "$page"
        rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page")
        while IFS= read -r text; do
            grep -qF -- "$text" <<<"$rendered" || fail "$page does not explain \"$text\""
        done <<<"$texts"
    done
}

# StartupWMClass names the class X11 really gives the program's windows.
check_window_class() {
    local wanted found
    wanted=$(desktop_key StartupWMClass)
    [ -n "$wanted" ] || fail "no StartupWMClass in $(desktop_file)"
    found=$(xvfb-run -a bash "$0" probe_window_class)
    [ "$found" = "$wanted" ] || fail "StartupWMClass=$wanted, but the window's class is \"$found\""
}

# Under xvfb-run: start the program and print the class of its first window
# (its file dialog).
check_probe_window_class() {
    local pid class=
    QT_QPA_PLATFORM=xcb "$STRUMO_PREFIX/bin/strumo" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        class=$(xwininfo -root -tree | sed -n 's/.*("[^"]*" "\([^"]*\)").*/\1/p' | head -n 1)
        [ -n "$class" ] && break
        sleep 0.2
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$class"
}

check_deb() {
    local depends
    rm -rf "$STRUMO_DEB_DIR"
    (cd "$STRUMO_BUILD" && "$CPACK" -G DEB -B "$STRUMO_DEB_DIR")
    [ -f "$STRUMO_DEB" ] || fail "cpack wrote no $(basename "$STRUMO_DEB"): $(ls "$STRUMO_DEB_DIR")"
    depends=$(dpkg-deb -f "$STRUMO_DEB" Depends)
    for package in libqt6widgets6 fonts-liberation qt6-translations-l10n; do
        grep -qw "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
    done
}

# The package holds exactly the files of the scratch install.
check_deb_contents() {
    diff -u --label install --label "$(basename "$STRUMO_DEB")" \
        <(cd "$STRUMO_PREFIX" && find . ! -type d | sed 's|^\./|/usr/|' | sort) \
        <(dpkg-deb --fsys-tarfile "$STRUMO_DEB" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort) ||
        fail "the package and the install differ"
}

check_lintian() {
    lintian --fail-on error,warning "$STRUMO_DEB" || fail "lintian found the errors or warnings above"
}

# dpkg "$@", waiting while another dpkg or apt holds the package database.
dpkg_waiting() {
    local out
    for _ in $(seq 120); do
        out=$(dpkg "$@" 2>&1) && return 0
        grep -qE 'frontend lock|database area is locked' <<<"$out" || { echo "$out" >&2; return 1; }
        sleep 5
    done
    echo "$out" >&2
    return 1
}

# Installs the package, starts the installed program, which must come up and
# wait in its file dialog with Qt's French texts loaded, then removes it all.
check_deb_installs() {
    ((EUID == 0)) || skip "installing a package needs root"
    if dpkg-query -W -f='${Status}' strumo 2>/dev/null | grep -q ' installed$'; then
        skip "a strumo package is installed already, and this test would remove it"
    fi
    trap 'dpkg_waiting -r strumo' EXIT
    dpkg_waiting -i "$STRUMO_DEB" || fail "dpkg -i failed"

    local log pid
    log=$(mktemp)
    QT_QPA_PLATFORM=offscreen /usr/bin/strumo >"$log" 2>&1 &
    pid=$!
    sleep 5
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || true
        fail "the installed program ended by itself:"$'\n'"$(cat "$log")"
    fi
    grep -q '/qtbase_fr\.qm$' "/proc/$pid/maps" || fail "the installed program did not load Qt's French translation"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -f "$log"
}

if [ $# -ne 1 ] || ! declare -F "check_$1" >/dev/null; then
    fail "usage: $0 <check>"
fi
"check_$1"
