#pragma once

#include "ui/win32/TableWindow.h"

#include <span>
#include <string>

struct TChordShape;
namespace Layout {
struct TSpokenName;
}

// What screen readers say beyond the controls' own texts, through the
// system's annotation service (IAccPropServices), read by MSAA and UI
// Automation alike: the spoken names of the table's fields and symbol
// buttons, and each chord button's fingering as its description. A system
// without the service keeps the names the labels give. Needs COM started.
void DescribeForScreenReaders(const TTableWindow &window, std::span<const Layout::TSpokenName> names);

// "e 0, B 1, G 2, D 2, A 0, E non jouée": a chord's fingering, string by string.
std::wstring FingeringDescription(const TChordShape &chord);
