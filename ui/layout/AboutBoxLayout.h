/*
 * Describes the About box as compile-time data: one window record and one array of controls, each
 * tied to its parent by name. The behaviour code looks controls up in that array and takes the tab
 * order from it. The closing assertions check both tables, so a bad edit stops the build.
 */
#pragma once

#include "ui/layout/LayoutChecks.h"
#include "ui/layout/ControlShorthands.h"

#include <array>

// The About box, AboutBox: one panel of texts above the OK button. Texts are
// Windows-1252 bytes ("\xE0" is à).
namespace Layout {

inline constexpr TWindow AboutBoxWindow{"AboutBox", "TAboutBox", "A propos de...", TTextTail::None, 298, 213,
                                        TPlacement::CentredFirstShown, 0, 0, TBorder::Dialog, Black, Window};

// Positions are relative to the parent: Edit1 runs from 8 to 273 in a panel 281 wide, leaving 8
// pixels on either side. Tab numbers count within one parent, so Panel1 and Edit1 can both be 0.
inline constexpr auto AboutBoxControls = std::to_array<TControl>({
    Panel("Panel1", "AboutBox", {8, 8, 281, 161}, Gray, 0),
    Label("ProductName", "Panel1", {88, 16, 61, 13}, "JoV Strumo"),
    Label("Version", "Panel1", {208, 16, 62, 13}, "Version ", OfParent, TTextTail::Version),
    Label("Copyright", "Panel1", {88, 48, 150, 13}, "Logiciel libre de droits"),
    Label("Comments", "Panel1", {8, 72, 261, 26},
          "Enfin un logiciel gratuit qui permet simplement de coder des tablatures de guitare dans un fichier texte",
          OfParent, TTextTail::None, TExtra::WordWrap),
    // The arrows keep the platform's meaning: the box has no panel of buttons.
    Button("OKButton", "AboutBox", {111, 180, 75, 25}, "&OK", 1, CloseAboutBox, TExtra::DefaultButton,
           TArrowKeys::Untouched),
    Image("Image1", "Panel1", {48, 16, 33, 33}),
    Edit("Edit1", "Panel1", {8, 128, 265, 21}, 0, Window, "Viens voir mon site web au: ",
         TTextTail::HomePage),
    Label("Label1", "Panel1", {88, 32, 50, 13}, "Mars 2000"),
    Label("Label2", "Panel1", {8, 104, 232, 13}, "Amis guitaristes, n'h\xE9sitez pas \xE0 reporter les bugs."),
});

// Parents and focus are resolved by name, so a duplicate would make a lookup ambiguous.
static_assert(LayoutChecks::NamesAreUnique(AboutBoxWindow, AboutBoxControls));
static_assert(LayoutChecks::EveryControlInsideItsParent(AboutBoxWindow, AboutBoxControls));
static_assert(LayoutChecks::TabOrderIsContiguous(AboutBoxWindow, AboutBoxControls));
static_assert(LayoutChecks::OnlyButtonsRunCommands(AboutBoxControls));
static_assert(LayoutChecks::AcceleratorsAreUnique(AboutBoxControls));

} // namespace Layout
