#pragma once

#include "ui/layout/Control.h"
#include "ui/layout/SpokenNames.h"
#include "ui/web/Dom.h"

#include <span>
#include <string>
#include <string_view>

// A window of the page built from its table, as the desktop builds its
// widgets: one element per control, placed at its rectangle in its parent,
// in the table's colours and fonts, in the tables' tab order (the order of
// the elements), its id the control's name after the window's prefix, its
// accelerator letter an Alt+letter shortcut, and what screen readers say of
// it (SpokenNames.h). What the page's code (Page.js) does with a click,
// Enter, a letter or an arrow key is written on the elements as data-*
// attributes, from the rules of ui/layout.
class TTableWindow {
public:
    // Builds the controls of `controls` into `root`, the window's element,
    // already in the page, whose id becomes the window's name; the controls'
    // ids begin with `prefix`. Its panels are groups named by `panelNames`.
    TTableWindow(const TWindow &window, std::span<const TControl> controls,
                 std::span<const Layout::TSpokenName> names, std::span<const Layout::TSpokenName> panelNames,
                 Dom::val root, std::string prefix);

    const Dom::val &Root() const { return Window; }
    // The element of the control named `name`.
    Dom::val Element(std::string_view name) const;
    // The row whose element has the id `id`; nullptr when none has.
    const TControl *RowOf(std::string_view id) const;

private:
    std::string IdOf(std::string_view name) const { return Prefix + std::string(name); }
    // Writes on `element` what Enter and the letters click from `focused`
    // (nullptr: the window itself), as the rules say (EnterTarget,
    // AcceleratorTarget): data-enter holds the button's id, data-letters and
    // data-alt-letters "A=<id> B=<id>" for the letters alone and with Alt.
    void WriteKeyTargets(Dom::val &element, const TControl *focused) const;
    // Builds the controls of `parent`, in tab order, into `into`.
    void BuildChildren(std::string_view parent, Dom::val &into);
    Dom::val Build(const TControl &row);

    std::span<const TControl> Controls;
    std::span<const Layout::TSpokenName> Names;
    std::string Prefix;
    std::string WindowName;
    Dom::val Window;
};
