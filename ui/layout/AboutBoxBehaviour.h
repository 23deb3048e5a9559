#pragma once

#include "ui/layout/Control.h"

#include <string>
#include <string_view>

// What the About box's behaviour needs of a front-end: the one box, its
// place and its controls' focus, reached by the names its table gives.
class TAboutBoxAccess {
public:
    virtual ~TAboutBoxAccess() = default;

    // Puts the box at the middle of the screen (CentredCorner, Placement.h):
    // on the desktop the screen the main window stands on; on the page, whose
    // boxes stand over the window as the desktop's do, the main window's area.
    virtual void CentreOnScreen() = 0;
    // Makes the box visible, in front and active, where it stands.
    virtual void ShowWhereItStands() = 0;
    virtual void Hide() = 0;
    // The box's control with the keyboard focus, or the one that had it when
    // the box was last hidden; empty when none has had it.
    virtual std::string FocusedControl() const = 0;
    // Gives `control` the keyboard focus, with a field's whole text selected.
    virtual void GiveFocus(std::string_view control, bool selectAll) = 0;
};

// What the About box does, written once for every front-end: the first
// showing centres it on the screen, later ones leave it where it was last;
// it comes to the front, never twice; the focus goes back to the control
// that had it, or to the first in tab order, and a field that gets it so has
// its whole text selected; its button, Enter, Alt+O and the title bar's
// close button hide it, to be shown again as it was.
class TAboutBoxBehaviour {
public:
    explicit TAboutBoxBehaviour(TAboutBoxAccess &access) : Access(access) {}

    // "A propos de": shows the one box in front.
    void Show();
    // A click on the button of `control`: OKButtonClick hides the box.
    void Clicked(const TControl &control);
    // The title bar's close button, or Alt+F4: hidden, not destroyed.
    void CloseRequested() { Access.Hide(); }

private:
    TAboutBoxAccess &Access;
    bool ShownBefore = false;
};
