#!/usr/bin/env python3
# Writes ui/layout/UnicodeTables.cpp, the character classes the code-page
# rule (ui/layout/CodePage.cpp) needs, from the Unicode data Debian ships
# (package unicode-data): python3 scripts/unicode-tables.py > ui/layout/UnicodeTables.cpp
import sys

DATA = '/usr/share/unicode'


def load(path, props):
    points = set()
    for line in open(path, encoding='utf-8'):
        line = line.split('#')[0].strip()
        if not line:
            continue
        fields = [field.strip() for field in line.split(';')]
        if fields[1] not in props:
            continue
        bounds = fields[0].split('..')
        points.update(range(int(bounds[0], 16), int(bounds[-1], 16) + 1))
    return points


def ranges(points):
    merged = []
    for point in sorted(points):
        if merged and merged[-1][1] == point - 1:
            merged[-1][1] = point
        else:
            merged.append([point, point])
    return merged


def version():
    first = open(f'{DATA}/DerivedCoreProperties.txt', encoding='utf-8').readline()
    return first.split('-')[1].split('.txt')[0]


def table(name, points):
    # As many pairs on a line as 120 columns hold (scripts/check-line-length.py).
    lines = ['   ']
    for a, b in ranges(points):
        pair = f' {{0x{a:04X}, 0x{b:04X}}},'
        if len(lines[-1]) + len(pair) > 120:
            lines.append('   ')
        lines[-1] += pair
    body = '\n'.join(lines)
    return (f'constexpr TCodePointRange {name}Ranges[] = {{\n{body}\n}};\n'
            f'const std::span<const TCodePointRange> {name}(std::begin({name}Ranges), std::end({name}Ranges));\n')


joins = load(f'{DATA}/auxiliary/GraphemeBreakProperty.txt', {'Extend', 'SpacingMark', 'ZWJ'})
pictographic = load(f'{DATA}/emoji/emoji-data.txt', {'Extended_Pictographic'})
invisible = load(f'{DATA}/DerivedCoreProperties.txt', {'Default_Ignorable_Code_Point'})
invisible.discard(0xAD)  # the soft hyphen has a byte of its own, 0xAD: kept

sys.stdout.write(f'''// Written by scripts/unicode-tables.py from the Unicode {version()} data; do not edit.
#include "ui/layout/UnicodeTables.h"

#include <iterator>

namespace UnicodeTables {{

// clang-format off
{table('JoinsPrevious', joins)}
{table('Pictographic', pictographic)}
{table('Invisible', invisible)}// clang-format on

}} // namespace UnicodeTables
''')
