#!/usr/bin/env python3
"""Checks that Strumo's sources keep to their layers.

The layers run one way: editing <- output <- ui/layout <- ui/qt | ui/win32 | ui/web. The operating system's calls
live in output/posix and output/win32, the browser's in output/web, each front-end's toolkit in its own folder, and
the scenarios every front-end shares (tests/scenarios) use none of them. Each crossing is printed as
`file:line: what crossed which layer, by which include`; the status is 1 when there is one.

Usage: check-layering.py [--nm NM] [CORE_LIBRARY...]
Run from the source tree's root. Each CORE_LIBRARY (the built strumo_editing and strumo_output) is read with nm as
well: it must need no Qt symbol and no system call from elsewhere.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

# Headers by owner, matched against the name between the brackets or quotes.
QT = ("Qt", re.compile(r"(Q|qt)"))
POSIX = ("POSIX", re.compile(r"((unistd|fcntl|poll|dirent|pwd|grp|termios|pthread|dlfcn|libgen|glob|spawn|sched|"
                             r"semaphore|netdb|malloc)\.h$|(sys|arpa|netinet)/)"))
# The system's limits, error numbers and signals: the system folders' own.
SYSTEM_NUMBERS = ("system numbers", re.compile(r"((limits|errno|signal)\.h|c(limits|errno|signal))$"))
WINDOWS = ("Windows", re.compile(r"(windows|winbase|windef|winnt|winerror|fileapi|handleapi|io|direct|share|shlobj|"
                                 r"shlwapi|winsock2|commctrl|commdlg|dlgs|initguid|objbase|oleacc)\.h$", re.I))
BROWSER = ("emscripten", re.compile(r"emscripten(\.h$|/)"))

CORE = ["editing", "output"]

# Folder: (the folders whose headers it may include, the headers it may not).
LAYERS = {
    "editing": (["editing"], [QT, POSIX, SYSTEM_NUMBERS, WINDOWS, BROWSER]),
    "output": (CORE, [QT, POSIX, SYSTEM_NUMBERS, WINDOWS, BROWSER]),
    "output/posix": (CORE + ["output/posix"], [QT, WINDOWS, BROWSER]),
    "output/win32": (CORE + ["output/win32"], [QT, POSIX, BROWSER]),
    "output/web": (CORE + ["output/web"], [QT, POSIX, SYSTEM_NUMBERS, WINDOWS]),
    "ui/layout": (CORE + ["ui/layout"], [QT, POSIX, SYSTEM_NUMBERS, WINDOWS, BROWSER]),
    "ui/qt": (CORE + ["ui/layout", "ui/qt"], [WINDOWS, BROWSER]),
    "ui/win32": (CORE + ["output/win32", "ui/layout", "ui/win32"], [QT, POSIX, BROWSER]),
    "ui/web": (CORE + ["output/web", "ui/layout", "ui/web"], [QT, POSIX, WINDOWS]),
    "tests/scenarios": (CORE + ["ui/layout", "tests/scenarios", "tests/crossing", "tests/oracle"],
                        [QT, POSIX, WINDOWS, BROWSER]),
}
# An include that starts with one of these names a file of this tree.
PROJECT_ROOTS = {"editing", "output", "ui", "tests", "benchmarks", "packaging"}
# Every folder of C++ sources under these is a layer above.
LAYERED_ROOTS = ["editing", "output", "ui"]

SCRIPT = "scripts/check-layering.py"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# What the core's built libraries may not need from elsewhere.
QT_SYMBOL = re.compile(r"(^|[^A-Za-z])Q[A-Z][A-Za-z]+::")
SYSTEM_CALL = re.compile(r"^(open|openat|creat|close|read|write|pread|pwrite|lseek|ftruncate|fsync|fdatasync|flock|"
                         r"fcntl|stat|fstat|lstat|readlink|unlink|poll|pathconf|signal|sigaction|CreateFileW|WriteFile|"
                         r"GetLastError)(64)?(@.*)?$")


def sources(folder):
    return sorted(p for p in Path(folder).iterdir() if p.is_file() and p.suffix in (".cpp", ".h"))


def check_sources():
    crossings = []
    for root in LAYERED_ROOTS:
        for folder in sorted({p.parent.as_posix() for p in Path(root).rglob("*") if p.suffix in (".cpp", ".h")}):
            if folder not in LAYERS:
                crossings.append(f"{folder}/: a folder of sources that is no layer: add it to LAYERS in {SCRIPT}")
    for layer, (allowed, forbidden) in LAYERS.items():
        for path in sources(layer):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name = match.groups()
                shown = f"<{name}>" if bracket == "<" else f'"{name}"'
                where = f"{path.as_posix()}:{number}: {layer} includes {shown}"
                owner = name.split("/", 1)[0]
                if bracket == '"' and owner in PROJECT_ROOTS:
                    folder = name.rsplit("/", 1)[0]
                    if folder not in allowed:
                        crossings.append(f"{where}, from {folder}: {layer} may include only {', '.join(allowed)}")
                    continue
                for kind, pattern in forbidden:
                    if pattern.match(name):
                        crossings.append(f"{where}, a {kind} header, which {layer} may not include")
    return crossings


def check_library(nm, library):
    listing = subprocess.run([nm, "-uC", library], check=True, capture_output=True, text=True).stdout
    raw = subprocess.run([nm, "-u", library], check=True, capture_output=True, text=True).stdout
    crossings = []
    name = Path(library).name
    for demangled in (True, False):
        member = name
        for line in (listing if demangled else raw).splitlines():
            if line.endswith(":"):
                member = f"{name}({line[:-1]})"
                continue
            symbol = line.split(" U ", 1)[-1].strip()
            if demangled and QT_SYMBOL.search(symbol):
                crossings.append(f"{member} needs the Qt symbol {symbol}: the core has no toolkit")
            if not demangled and SYSTEM_CALL.match(symbol):
                crossings.append(f"{member} needs the system call {symbol}: only output/posix and output/win32 make "
                                 "them")
    return crossings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--nm", default="nm", help="the nm that reads the libraries")
    parser.add_argument("libraries", nargs="*", help="the core's built libraries")
    arguments = parser.parse_args()
    crossings = check_sources()
    for library in arguments.libraries:
        crossings += check_library(arguments.nm, library)
    for crossing in crossings:
        print(crossing)
    if crossings:
        print(f"{len(crossings)} crossing(s) of the layers: editing <- output <- ui/layout <- the front-ends")
        return 1
    print(f"Every source keeps to its layer ({', '.join(LAYERS)}); {len(arguments.libraries)} core libraries read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
