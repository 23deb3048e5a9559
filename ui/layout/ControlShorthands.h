#pragma once

#include "ui/layout/Control.h"

// The short-hands the window tables are written with: one per kind of
// control, each filling in what that kind always has.
namespace Layout {

// The tables name colours, fonts and commands without their enum's name.
using enum TColourRole;
using enum TFontRole;
using enum TCommand;

// Each control is laid out field by field, as the controls the table spells out are.
// clang-format off
constexpr TControl Panel(std::string_view name, std::string_view parent, TRect rect, TColourRole colour,
                         int tabOrder)
{
    return {name, TControlKind::Panel, parent, rect, {}, TTextTail::None, colour, TFontRole::Window, tabOrder,
            TArrowKeys::Untouched, false, TCommand::None, 0, TExtra::None};
}

// A label on its panel's colour; `colour` Silver for a panel title.
constexpr TControl Label(std::string_view name, std::string_view parent, TRect rect, std::string_view caption,
                         TColourRole colour = TColourRole::OfParent, TTextTail tail = TTextTail::None,
                         TExtra extra = TExtra::None)
{
    return {name, TControlKind::Label, parent, rect, caption, tail, colour, TFontRole::Window, NoTab,
            TArrowKeys::Untouched, false, TCommand::None, 0, extra};
}

constexpr TControl Image(std::string_view name, std::string_view parent, TRect rect)
{
    return {name, TControlKind::Image, parent, rect, {}, TTextTail::None, TColourRole::OfParent,
            TFontRole::Window, NoTab, TArrowKeys::Untouched, false, TCommand::None, 0, TExtra::None};
}

// A silver text field.
constexpr TControl Edit(std::string_view name, std::string_view parent, TRect rect, int tabOrder,
                        TFontRole font, std::string_view text = {}, TTextTail tail = TTextTail::None)
{
    return {name, TControlKind::Edit, parent, rect, text, tail, TColourRole::Silver, font, tabOrder,
            TArrowKeys::MoveCaret, false, TCommand::None, 0, TExtra::None};
}

constexpr TControl Button(std::string_view name, std::string_view parent, TRect rect, std::string_view caption,
                          int tabOrder, TCommand command, TExtra extra = TExtra::None,
                          TArrowKeys arrows = TArrowKeys::CyclePanel)
{
    return {name, TControlKind::Button, parent, rect, caption, TTextTail::None, TColourRole::ButtonFace,
            TFontRole::Window, tabOrder, arrows, false, command, 0, extra};
}

// The palette's grid: 7 buttons across, 40 pixels apart, rows 32 apart.
constexpr int ChordsPerRow = 7;
constexpr TRect ChordButtonRect(int paletteIndex)
{
    return {16 + 40 * (paletteIndex % ChordsPerRow), 40 + 32 * (paletteIndex / ChordsPerRow), 33, 25};
}

// A palette button on Panel4, captioned with its chord's name.
constexpr TControl ChordButton(std::string_view name, int paletteIndex, int tabOrder)
{
    return {name, TControlKind::Button, "Panel4", ChordButtonRect(paletteIndex), {}, TTextTail::ChordName,
            TColourRole::ButtonFace, TFontRole::Window, tabOrder, TArrowKeys::CyclePanel, false,
            TCommand::PlaceChord, paletteIndex, TExtra::None};
}

constexpr TControl CheckBox(std::string_view name, std::string_view parent, TRect rect, std::string_view caption,
                            int tabOrder, bool ticked)
{
    return {name, TControlKind::CheckBox, parent, rect, caption, TTextTail::None, TColourRole::OfParent,
            TFontRole::Window, tabOrder, TArrowKeys::CyclePanel, ticked, TCommand::None, 0, TExtra::None};
}

// The system's open-file dialog, with its title.
constexpr TControl OpenDialog(std::string_view name, std::string_view parent, std::string_view title)
{
    return {name, TControlKind::OpenDialog, parent, {}, title, TTextTail::None, TColourRole::OfParent,
            TFontRole::Window, NoTab, TArrowKeys::Untouched, false, TCommand::None, 0, TExtra::None};
}

// clang-format on

} // namespace Layout
