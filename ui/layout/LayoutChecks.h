#pragma once

#include "editing/ChordPalette.h"
#include "ui/layout/Control.h"

// What a window table must hold, checked by the compiler where the table is
// written (static_assert), so that a mistyped control does not build.
namespace LayoutChecks {

using TControls = std::span<const TControl>;

constexpr bool NamesAreUnique(const TWindow &window, TControls controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Name.empty() || controls[i].Name == window.Name)
            return false;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].Name == controls[j].Name)
                return false;
    }
    return true;
}

// Every control stands on the window or on a panel of the same table, inside
// its client area; the open-file dialog alone has no rectangle.
constexpr bool EveryControlInsideItsParent(const TWindow &window, TControls controls)
{
    for (const TControl &control : controls) {
        int width = window.ClientWidth;
        int height = window.ClientHeight;
        if (control.Parent != window.Name) {
            const std::size_t parent = IndexOf(controls, control.Parent);
            if (parent == controls.size() || controls[parent].Kind != TControlKind::Panel)
                return false;
            width = controls[parent].Rect.Width;
            height = controls[parent].Rect.Height;
        }
        const TRect &r = control.Rect;
        if (control.Kind == TControlKind::OpenDialog) {
            if (!(r == TRect{}))
                return false;
            continue;
        }
        if (r.Left < 0 || r.Top < 0 || r.Width <= 0 || r.Height <= 0 || r.Left + r.Width > width ||
            r.Top + r.Height > height)
            return false;
    }
    return true;
}

// Panels and the controls that take the focus have a tab position, nothing
// else has; among the children of one parent the positions run 0, 1, 2...
// with no gap and no repeat.
constexpr bool TabOrderIsContiguous(const TWindow &window, TControls controls)
{
    const auto contiguousUnder = [controls](std::string_view parent) {
        int count = 0;
        for (const TControl &control : controls)
            if (control.Parent == parent && control.TabOrder != NoTab)
                ++count;
        for (int position = 0; position < count; ++position) {
            int holders = 0;
            for (const TControl &control : controls)
                if (control.Parent == parent && control.TabOrder == position)
                    ++holders;
            if (holders != 1)
                return false;
        }
        return true;
    };
    if (!contiguousUnder(window.Name))
        return false;
    for (const TControl &control : controls) {
        const bool hasPlace = TakesFocus(control.Kind) || control.Kind == TControlKind::Panel;
        if (hasPlace != (control.TabOrder != NoTab) || (hasPlace && control.TabOrder < 0))
            return false;
        if (control.Kind == TControlKind::Panel && !contiguousUnder(control.Name))
            return false;
    }
    return true;
}

// Buttons, and only they, run a command; only PlaceChord takes an argument.
constexpr bool OnlyButtonsRunCommands(TControls controls)
{
    for (const TControl &control : controls) {
        if ((control.Kind == TControlKind::Button) != (control.Command != TCommand::None))
            return false;
        if (control.Command != TCommand::PlaceChord && control.Argument != 0)
            return false;
    }
    return true;
}

// At most one '&' per caption, and no letter used twice in a window. A check
// box would show its letter underlined, yet the keyboard (AcceleratorTarget)
// gives letters to buttons only.
constexpr bool AcceleratorsAreUnique(TControls controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::string_view caption = controls[i].Caption;
        if (caption.find('&') != caption.rfind('&'))
            return false;
        const char letter = AcceleratorOf(caption);
        if (letter == 0)
            continue;
        if (controls[i].Kind == TControlKind::CheckBox)
            return false;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (AcceleratorOf(controls[j].Caption) == letter)
                return false;
    }
    return true;
}

constexpr bool IsButtonNumber(std::string_view name, int number)
{
    constexpr std::string_view prefix = "Button";
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return false;
    int value = 0;
    for (const char digit : name.substr(prefix.size())) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
    }
    return value == number;
}

// The chord buttons come in ChordPalette's order, one per chord: the n-th is
// Button<firstNumber + n> and places chord n.
constexpr bool PaletteInChordPaletteOrder(TControls controls, int firstNumber)
{
    int next = 0;
    for (const TControl &control : controls) {
        if (control.Command != TCommand::PlaceChord)
            continue;
        if (control.Argument != next || control.Tail != TTextTail::ChordName ||
            !IsButtonNumber(control.Name, firstNumber + next))
            return false;
        ++next;
    }
    return next == ChordCount;
}

} // namespace LayoutChecks
