#!/usr/bin/env python3
"""Checks that no line of Strumo's sources is longer than .editorconfig allows.

The files and the limit are .editorconfig's own: each section that sets max_line_length, over the files git knows
(tracked, or new and not ignored). Each line over is printed as `file:line: N columns, over M`; the status is 1
when there is one. Columns are characters, not bytes: "é" is one.

Usage: check-line-length.py (run from the source tree's root)
"""

import fnmatch
import re
import subprocess
import sys
from pathlib import Path

# Lines that cannot be broken without changing what they are, by file and a text the line holds, with the reason.
# Generated tables are not here: their generators write short lines.
UNBREAKABLE = {}


def limits():
    """The (file pattern, limit) pairs of .editorconfig's sections that set max_line_length."""
    found, patterns = [], None
    for line in Path(".editorconfig").read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if section := re.fullmatch(r"\[(.*)\]", line):
            glob = section[1]
            # `*.{a,b}` is the only brace form the project uses; fnmatch reads plain globs.
            if braces := re.fullmatch(r"(.*)\{([^{}]*)\}(.*)", glob):
                patterns = [braces[1] + choice + braces[3] for choice in braces[2].split(",")]
            else:
                patterns = [glob]
        elif patterns and (limit := re.fullmatch(r"max_line_length\s*=\s*(\d+)", line)):
            found += [(pattern, int(limit[1])) for pattern in patterns]
    return found


def limit_of(path, pairs):
    """The limit of the last section matching path (a pattern without "/" matches the name in any folder)."""
    limit = None
    for pattern, columns in pairs:
        target = path if "/" in pattern else path.rsplit("/", 1)[-1]
        if fnmatch.fnmatchcase(target, pattern.lstrip("/")):
            limit = columns
    return limit


def main():
    pairs = limits()
    if not pairs:
        print(".editorconfig sets no max_line_length")
        return 1
    try:
        listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                                check=True, capture_output=True).stdout.decode("utf-8").split("\0")
    except (OSError, subprocess.CalledProcessError):
        print("SKIP: not a git tree, so which files are the project's is not known")
        return 77
    over = 0
    for path in sorted(set(filter(None, listed))):
        limit = limit_of(path, pairs)
        if limit is None or not Path(path).is_file():
            continue
        exempt = UNBREAKABLE.get(path, {})
        text = Path(path).read_bytes().decode("utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            if len(line) > limit and not any(held in line for held in exempt):
                print(f"{path}:{number}: {len(line)} columns, over {limit}")
                over += 1
    if over:
        print(f"{over} lines over; wrap them (a line that cannot be broken goes into UNBREAKABLE with its reason)")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
