#!/usr/bin/env bash
# The installer under Wine, in a prefix of its own: a silent install (/S) puts
# the program, its Start-menu shortcut "Strumo" and its uninstall entry in
# place for the current user; the installed program starts and reaches its
# file dialog; the uninstaller, run in place (_?=), then the removal of
# itself that _?= leaves to its caller, leave nothing behind.
# Usage: install-test.sh SETUP.EXE   (on an X display: ctest runs under xvfb-run)
set -euo pipefail
setup=$(realpath "$1")
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Wine's helpers keep the output they start with: /dev/null, not the caller's pipe.
mkdir -p "$WINEPREFIX"
wineserver -p120 >/dev/null 2>&1 || true
wine wineboot --init >/dev/null 2>&1
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
home=$WINEPREFIX/drive_c/users/$user
folder=$home/AppData/Local/Programs/Strumo
folder_windows="C:\\users\\$user\\AppData\\Local\\Programs\\Strumo"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Strumo.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Strumo'
# What a person's files are, leaving out Wine's own scratch and the folder of
# per-user programs, which is the system's (FOLDERID_UserProgramFiles): made
# by the first per-user install, no uninstaller removes it.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find users -path '*/Temp' -prune -o -path '*/AppData/Local/Programs' -o -print | sort)
}
registered() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }

snapshot >"$work/before"
wine "$setup" /S >/dev/null 2>&1 || fail "the installer failed"
for file in strumo.exe desinstaller.exe LICENCE.txt LISEZMOI.txt; do
    [[ -f $folder/$file ]] || fail "not installed: $file"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut Strumo.lnk"
registered DisplayName Strumo || fail "no uninstall entry"
registered UninstallString desinstaller.exe || fail "the uninstall entry has no uninstaller"
registered DisplayVersion . || fail "the uninstall entry has no version"
echo "installed for $user in $folder_windows"

# The installed program starts and asks for its file.
wine "$folder_windows\\strumo.exe" >/dev/null 2>&1 &
program=$!
found=
for _ in $(seq 300); do
    if xdotool search --name 'Selectionne le fichier' >/dev/null 2>&1; then found=1; break; fi
    sleep 0.1
done
[[ -n $found ]] || fail "the installed program did not reach its file dialog"
echo "the installed program shows its file dialog"
wineserver -k 2>/dev/null || true
wait "$program" 2>/dev/null || true

wineserver -p120 >/dev/null 2>&1 || true
wine "$folder_windows\\desinstaller.exe" /S "_?=$folder_windows" >/dev/null 2>&1 || fail "the uninstaller failed"
# Run in place, the uninstaller cannot delete itself: its caller does.
rm -f "$folder/desinstaller.exe"
rmdir "$folder" || fail "left in the install folder: $(ls "$folder")"
! registered DisplayName Strumo || fail "the uninstall entry is still there"
snapshot >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
    cat "$work/left" >&2
    fail "the uninstall left files behind"
fi
echo "uninstalled: nothing left behind"
