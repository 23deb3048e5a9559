#pragma once

#include "editing/Tablature.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <array>
#include <span>
#include <string>
#include <vector>

struct TChordShape;

// What a screen reader says for the controls that have no text of their own
// (the fields, the emblem) and for the buttons whose captions say too little
// aloud ("Ajouter barre |" is "ajouter barre"). The name of a control that
// shows a caption starts with that caption, as the eye reads it (without its
// '&'), so that a person who drives the window by voice can say what is
// shown; the spoken form follows it. The strings are named as French
// guitarists name them, since a French voice says "e" and "E" alike.
// Windows-1252, as the window tables.
namespace Layout {

struct TSpokenName {
    std::string_view Control; // a control of the window's table
    std::string_view Name;
};

// The strings in row order, e B G D A E, as a French voice tells them apart.
inline constexpr std::array<std::string_view, StringCount> SpokenStringNames = {
    "mi aigu",
    "si",
    "sol",
    "r\xE9",
    "la",
    "mi grave",
};

// clang-format off
inline constexpr TSpokenName Form1SpokenNames[] = {
    {"Edit1", "Ligne courante, rang\xE9" "e des accords"},
    {"Edit2", "Ligne courante, corde e, mi aigu"},
    {"Edit3", "Ligne courante, corde B, si"},
    {"Edit4", "Ligne courante, corde G, sol"},
    {"Edit5", "Ligne courante, corde D, r\xE9"},
    {"Edit6", "Ligne courante, corde A, la"},
    {"Edit7", "Ligne courante, corde E, mi grave"},
    {"Edit8", "Zone d'\xE9" "dition, rang\xE9" "e des accords"},
    {"Edit9", "Zone d'\xE9" "dition, corde e, mi aigu"},
    {"Edit10", "Zone d'\xE9" "dition, corde B, si"},
    {"Edit11", "Zone d'\xE9" "dition, corde G, sol"},
    {"Edit12", "Zone d'\xE9" "dition, corde D, r\xE9"},
    {"Edit13", "Zone d'\xE9" "dition, corde A, la"},
    {"Edit14", "Zone d'\xE9" "dition, corde E, mi grave"},
    {"console", "\xC9tat du fichier"},
    {"Image1", "Embl\xE8me de Strumo"},
    {"Button2", "! Ajouter la colonne"},
    {"Button3", "Ajouter blancs --, une colonne vide"},
    {"Button8", "Ajouter barre |, une barre de mesure"},
    {"Button10", "<-- Retour arriere, efface le dernier caract\350re"},
};
// clang-format on

inline constexpr TSpokenName AboutBoxSpokenNames[] = {
    {"Edit1", "Adresse du site web"},
    {"Image1", "Embl\xE8me de Strumo"},
};

constexpr bool EveryNameHasItsControl(std::span<const TControl> controls, std::span<const TSpokenName> names)
{
    for (const TSpokenName &name : names)
        if (IndexOf(controls, name.Control) == controls.size())
            return false;
    return true;
}
static_assert(EveryNameHasItsControl(Form1Controls, Form1SpokenNames));

// Whether `name` starts with `caption` as it is shown, its '&' left out.
constexpr bool StartsWithShownCaption(std::string_view name, std::string_view caption)
{
    std::size_t at = 0;
    for (const char letter : caption) {
        if (letter == '&')
            continue;
        if (at == name.size() || name[at] != letter)
            return false;
        ++at;
    }
    return true;
}

// Whether each name of a control that shows a caption (a button, a check box) starts with it.
constexpr bool EveryNameHoldsItsCaption(std::span<const TControl> controls, std::span<const TSpokenName> names)
{
    for (const TSpokenName &name : names) {
        const TControl &control = controls[IndexOf(controls, name.Control)];
        if ((control.Kind == TControlKind::Button || control.Kind == TControlKind::CheckBox) &&
            !StartsWithShownCaption(name.Name, control.Caption))
            return false;
    }
    return true;
}
static_assert(EveryNameHoldsItsCaption(Form1Controls, Form1SpokenNames));
static_assert(EveryNameHoldsItsCaption(AboutBoxControls, AboutBoxSpokenNames));
static_assert(EveryNameHasItsControl(AboutBoxControls, AboutBoxSpokenNames));

// What a screen reader hears of one control beyond its own text: a name in
// its place, a description after it; either may be empty.
struct TScreenReaderText {
    std::string_view Control;
    std::string Name;
    std::string Description;
};

// Every control of `controls` that screen readers hear otherwise than by its
// text: the names of `names`, and each chord button's name, its caption then
// its words ("C/B, C sur B"), with its fingering as description.
std::vector<TScreenReaderText> ScreenReaderTexts(std::span<const TControl> controls,
                                                 std::span<const TSpokenName> names);

} // namespace Layout

// A chord's name in words, every part a French voice would misread spelt
// out: "Am" is "A mineur", "Bm7" "B mineur sept", "F#" "F dièse", "C/B" "C
// sur B", "B?" "B point d'interrogation"; a lone letter is "A majeur".
std::string SpokenChordName(std::string_view name);

// A chord's fingering, string by string: "mi aigu 0, si 1, sol 2, ré 2, la 0,
// mi grave non jouée".
std::string FingeringDescription(const TChordShape &chord);
