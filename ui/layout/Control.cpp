/*
 * Answers questions about a window's control table: the text shown at start, the order Tab visits,
 * and what arrows, Enter and letter keys reach. The functions keep no state and return pointers or
 * references into the table they are given, so it must outlive the results. Focus is compared by
 * address, which means a focused control has to be an element of that same table.
 */
#include "ui/layout/Control.h"

#include "ProgramInfo.h"
#include "editing/ChordPalette.h"

#include <algorithm>

namespace {

std::string TailOf(TTextTail tail, int argument)
{
    switch (tail) {
    case TTextTail::None: return {};
    case TTextTail::Version: return ProgramVersion;
    case TTextTail::HomePage: return HomePageAddress;
    case TTextTail::ChordName: return ChordPalette.at(static_cast<std::size_t>(argument)).ChordName;
    }
    return {};
}

// The ranges algorithms are left out: the WebAssembly build's standard
// library (LLVM 14's) has none yet.
void SortByTabOrder(std::vector<const TControl *> &controls)
{
    // Equal positions would come out in no guaranteed order; LayoutChecks::TabOrderIsContiguous
    // rules them out under one parent.
    std::sort(controls.begin(), controls.end(),
              [](const TControl *a, const TControl *b) { return a->TabOrder < b->TabOrder; });
}

// The children of `parent` that have a tab position, in that order.
std::vector<const TControl *> InTabOrder(std::span<const TControl> controls, std::string_view parent)
{
    std::vector<const TControl *> children;
    for (const TControl &control : controls)
        if (control.Parent == parent && control.TabOrder != NoTab)
            children.push_back(&control);
    SortByTabOrder(children);
    return children;
}

// Recurses into a panel at its own place among its siblings: a panel at 0 holding two buttons,
// then a field at 1, gives button, button, field.
void AppendFocusOrder(std::span<const TControl> controls, std::string_view parent,
                      std::vector<const TControl *> &order)
{
    for (const TControl *control : InTabOrder(controls, parent)) {
        if (control->Kind == TControlKind::Panel)
            AppendFocusOrder(controls, control->Name, order);
        else
            order.push_back(control);
    }
}

} // namespace

std::string TextOf(const TControl &control)
{
    return std::string(control.Caption) + TailOf(control.Tail, control.Argument);
}

std::string TextOf(const TWindow &window)
{
    // A window has no argument, so 0 only fills the parameter.
    return std::string(window.Caption) + TailOf(window.Tail, 0);
}

std::vector<const TControl *> FocusOrder(std::span<const TControl> controls, std::string_view window)
{
    std::vector<const TControl *> order;
    AppendFocusOrder(controls, window, order);
    return order;
}

const TControl &ArrowNeighbour(std::span<const TControl> controls, const TControl &from, bool forward)
{
    std::vector<const TControl *> ring;
    for (const TControl &sibling : controls)
        if (sibling.Parent == from.Parent && TakesFocus(sibling.Kind))
            ring.push_back(&sibling);
    SortByTabOrder(ring);
    // Finds `from` by address; a copy of a control, or one that takes no focus, is not in the ring
    // and is returned unchanged.
    const auto at = static_cast<std::size_t>(std::find(ring.begin(), ring.end(), &from) - ring.begin());
    if (at == ring.size())
        return from;
    // Going back adds size - 1 rather than subtracting 1, which would wrap below zero in unsigned
    // arithmetic: from place 0 of 3, (0 + 2) % 3 is 2, the last.
    const std::size_t step = forward ? 1 : ring.size() - 1;
    return *ring[(at + step) % ring.size()];
}

TKeyTarget EnterTarget(std::span<const TControl> controls, const TControl *focused)
{
    // Tested before the default button, so Enter on another button clicks that one.
    if (focused != nullptr && focused->Kind == TControlKind::Button)
        return {focused, focused};
    for (const TControl &control : controls)
        if (control.Kind == TControlKind::Button && control.Extra == TExtra::DefaultButton)
            return {&control, focused};
    return {nullptr, focused};
}

TKeyTarget AcceleratorTarget(std::span<const TControl> controls, char letter, const TControl *focused, bool alt)
{
    if (!alt && focused != nullptr && focused->Kind == TControlKind::Edit)
        return {nullptr, focused};
    const char wanted = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    // AcceleratorOf gives 0 for a caption without a letter, so a `letter` of 0 must not be
    // compared or it would match such buttons.
    for (const TControl &control : controls)
        if (control.Kind == TControlKind::Button && wanted != 0 && AcceleratorOf(control.Caption) == wanted)
            return {&control, focused};
    return {nullptr, focused};
}
