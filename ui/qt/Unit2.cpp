/*
 * Builds the About box from its layout table and lets Behaviour drive it. The button's click goes
 * to Behaviour, which works on the box through methods that centre, show, hide and focus it. The
 * box is hidden rather than destroyed, so its focus widget is still known at the next showing.
 */
#include "ui/qt/Unit2.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/Centring.h"
#include "ui/qt/Controls.h"
#include "ui/qt/ErrorBox.h"
#include "ui/qt/PinnedColours.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowBehaviour.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

TAboutBox *AboutBox = nullptr;

// The controls must be built before FindMember looks them up by name. The callbacks hold `dialogs`
// by reference, so it must outlive the box.
TAboutBox::TAboutBox(QWidget *parent, TDialogs &dialogs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    SetUpWindow(this, Layout::AboutBoxWindow);
    setModal(false);
    // The box's one button closes it; a refused paste says why, as in the main window.
    BuildControls(this, Layout::AboutBoxControls,
                  {[this](QPushButton *button, const TControl &) {
                       connect(button, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
                   },
                   [&dialogs] { ShowError(dialogs, ReportOf(TWindowText::FieldFull)); },
                   [&dialogs] { ShowError(dialogs, ReportOf(TWindowText::OutOfMemory)); }});
    FindMember(Panel1, this, "Panel1");
    FindMember(ProductName, this, "ProductName");
    FindMember(Version, this, "Version");
    FindMember(Copyright, this, "Copyright");
    FindMember(Comments, this, "Comments");
    FindMember(OKButton, this, "OKButton");
    FindMember(Image1, this, "Image1");
    FindMember(Edit1, this, "Edit1");
    FindMember(Label1, this, "Label1");
    FindMember(Label2, this, "Label2");
    DescribeAboutBox(this);
    PinTextColours(this);
}

TAboutBox::~TAboutBox()
{
    // Leaves the global alone when it points to another box.
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::OKButtonClick()
{
    Behaviour.Clicked(*FindControl(Layout::AboutBoxControls, "OKButton"));
}

void TAboutBox::CentreOnScreen()
{
    ::CentreOnScreen(this);
}

void TAboutBox::ShowWhereItStands()
{
    // A box that is already open but covered is not brought forward by show() alone, hence the
    // next two calls.
    show();
    raise();
    activateWindow();
}

void TAboutBox::Hide()
{
    // Hides the dialog and sets its result to Accepted.
    accept();
}

std::string TAboutBox::FocusedControl() const
{
    // Qt keeps a hidden window's focus widget for its next showing.
    const QWidget *focused = focusWidget();
    // Empty when no control has had the focus yet.
    return focused != nullptr ? focused->objectName().toStdString() : std::string();
}

void TAboutBox::GiveFocus(std::string_view control, bool selectAll)
{
    // `control` must name a child of this box, as the result is used unchecked. Its length is
    // passed because a string_view need not end in a null character.
    auto *widget = findChild<QWidget *>(QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size())));
    widget->setFocus(Qt::ActiveWindowFocusReason);
    if (auto *field = qobject_cast<QLineEdit *>(widget); field != nullptr && selectAll)
        field->selectAll();
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape leaves the box open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would answer Escape with reject(), which hides the box.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
