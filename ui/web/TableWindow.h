#pragma once

#include "ui/web/Dom.h"
#include "ui/web/PageWindows.h"

#include <string>
#include <string_view>

// A window of the tables as the program finds it in the page: the build
// wrote its elements into the page's document (WindowMarkup.h), so that the
// window is painted before the program runs; the program takes them over by
// their ids.
class TTableWindow {
public:
    explicit TTableWindow(const TPageWindow &window);

    const Dom::val &Root() const { return Window; }
    // The element of the control named `name`.
    Dom::val ControlNamed(std::string_view name) const;
    // The control whose element has the id `id`; nullptr when none has.
    const TControl *ControlOf(std::string_view id) const;

private:
    const TPageWindow &Table;
    Dom::val Window;
};
