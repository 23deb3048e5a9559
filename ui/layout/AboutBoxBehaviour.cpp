/*
 * Decides when the box is centred, where the focus lands and what hides it, leaving each act
 * itself to the front-end behind Access.
 */
#include "ui/layout/AboutBoxBehaviour.h"

#include "ui/layout/AboutBoxLayout.h"

void TAboutBoxBehaviour::Show()
{
    if (!ShownBefore)
        Access.CentreOnScreen();
    ShownBefore = true;
    Access.ShowWhereItStands();
    // Must name a control in AboutBoxControls, because the lookup below is dereferenced at once.
    std::string focused = Access.FocusedControl();
    if (focused.empty())
        focused = FocusOrder(Layout::AboutBoxControls, Layout::AboutBoxWindow.Name).front()->Name;
    // A text field reached so has its text selected, as after Tab.
    Access.GiveFocus(focused, FindControl(Layout::AboutBoxControls, focused)->Kind == TControlKind::Edit);
}

void TAboutBoxBehaviour::Clicked(const TControl &control)
{
    if (control.Command == TCommand::CloseAboutBox)
        Access.Hide();
}
