#pragma once

#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/SpokenNames.h"

#include <span>

// What a screen reader says of a panel as the focus enters it: the group the
// control belongs to ("Accords prédéfinis" before "Ajout Auto"). The titles
// painted on the panels are longer, or end in a colon. Windows-1252, as the
// window tables. The About box's one panel is the box itself: no name.
namespace Layout {

inline constexpr TSpokenName Form1PanelNames[] = {
    {"Panel1", "Ligne courante"},
    {"Panel2", "Zone d'\xE9"
               "dition"},
    {"Panel3", "Options fichier"},
    {"Panel4", "Accords pr\xE9"
               "d\xE9"
               "finis"},
};

// Each name is a panel's, and each panel of the window has one.
constexpr bool NamesEveryPanel(std::span<const TControl> controls, std::span<const TSpokenName> names)
{
    for (const TSpokenName &name : names) {
        const std::size_t at = IndexOf(controls, name.Control);
        if (at == controls.size() || controls[at].Kind != TControlKind::Panel)
            return false;
    }
    std::size_t panels = 0;
    for (const TControl &control : controls)
        panels += control.Kind == TControlKind::Panel ? 1 : 0;
    return panels == names.size();
}
static_assert(NamesEveryPanel(Form1Controls, Form1PanelNames));

} // namespace Layout
