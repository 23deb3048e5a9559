#pragma once

#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <span>
#include <string>
#include <vector>

struct TChordShape;

// What a screen reader says for the controls whose own text reads badly aloud
// or that have none: the fields, the emblem, and buttons whose captions it
// would spell out symbol by symbol ("point d'exclamation", "barre
// verticale"). Windows-1252, as the window tables.
namespace Layout {

struct TSpokenName {
    std::string_view Control; // a row of the window's table
    std::string_view Name;
};

// clang-format off
inline constexpr TSpokenName Form1SpokenNames[] = {
    {"Edit1", "Ligne courante, rang\xE9" "e des accords"},
    {"Edit2", "Ligne courante, corde e"},
    {"Edit3", "Ligne courante, corde B"},
    {"Edit4", "Ligne courante, corde G"},
    {"Edit5", "Ligne courante, corde D"},
    {"Edit6", "Ligne courante, corde A"},
    {"Edit7", "Ligne courante, corde E"},
    {"Edit8", "Zone d'\xE9" "dition, rang\xE9" "e des accords"},
    {"Edit9", "Zone d'\xE9" "dition, corde e"},
    {"Edit10", "Zone d'\xE9" "dition, corde B"},
    {"Edit11", "Zone d'\xE9" "dition, corde G"},
    {"Edit12", "Zone d'\xE9" "dition, corde D"},
    {"Edit13", "Zone d'\xE9" "dition, corde A"},
    {"Edit14", "Zone d'\xE9" "dition, corde E"},
    {"console", "\xC9tat du fichier"},
    {"Image1", "Embl\xE8me de Strumo"},
    {"Button2", "Ajouter la colonne"},
    {"Button3", "Ajouter un blanc"},
    {"Button8", "Ajouter une barre de mesure"},
    {"Button9", "Nouvelle ligne"},
    {"Button10", "Retour arri\xE8re"},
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
static_assert(EveryNameHasItsControl(AboutBoxControls, AboutBoxSpokenNames));

// What a screen reader hears of one control beyond its own text: a name in
// its place, a description after it; either may be empty.
struct TScreenReaderText {
    std::string_view Control;
    std::string Name;
    std::string Description;
};

// Every control of `controls` that screen readers hear otherwise than by its
// text: the names of `names`, and each chord button's fingering with its name
// spoken as words where its caption is not ("C/B").
std::vector<TScreenReaderText> ScreenReaderTexts(std::span<const TControl> controls,
                                                 std::span<const TSpokenName> names);

} // namespace Layout

// What a screen reader says for a chord's name: "C/B" is "C sur B", "F#" is
// "F dièse", "Bb" is "B bémol"; other names as they are.
std::string SpokenChordName(std::string_view name);

// A chord's fingering, string by string: "e 0, B 1, G 2, D 2, A 0, E non jouée".
std::string FingeringDescription(const TChordShape &chord);
