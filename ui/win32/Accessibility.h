#pragma once

#include "ui/win32/TableWindow.h"

#include <span>

namespace Layout {
struct TSpokenName;
}

// What screen readers hear beyond the controls' own texts
// (ui/layout/SpokenNames.h): the spoken names of the table's fields and
// symbol buttons, each chord's name as words and its fingering as the
// button's description. Each such control answers WM_GETOBJECT with the
// system's own accessible object, its name and description replaced, which
// MSAA and UI Automation read alike.
void DescribeForScreenReaders(const TTableWindow &window, std::span<const Layout::TSpokenName> names);
