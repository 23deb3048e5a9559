#pragma once

#include "ui/web/Markup.h"
#include "ui/web/PageWindows.h"

#include <vector>

// A window of the tables as the page's markup, written by the build, as the
// desktop builds its widgets: one element per control, placed at its
// rectangle in its parent, in the table's colours and fonts, in the tables'
// tab order (the order of the elements), its accelerator letter an
// Alt+letter shortcut, and what screen readers say of it (SpokenNames.h).
// What the page's code (Page.js) does with a click, Enter, a letter or an
// arrow key is written on the elements as data-* attributes (PageNames),
// from the rules of ui/layout. Places, colours and fonts go into `rules`,
// one per element: the page's policy takes no style in the markup.
TMarkup WindowMarkup(const TPageWindow &window, std::vector<TStyleRule> &rules);

// The rules the page's style sheet shares with the tables: the look roles
// as custom properties of the page's root (--look-silver,
// --look-window-font-size...), so that the sheet's boxes wear the tables'
// colours and font sizes, and what every control of a window shares.
std::vector<TStyleRule> SharedLookRules();
