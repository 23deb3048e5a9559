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
                   [&dialogs] { ShowError(dialogs, {std::string(ErrorTexts::FieldFull), nullptr, {}}); }});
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
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::OKButtonClick()
{
    // The box's one command is its own: closing it.
    accept();
}

void TAboutBox::ShowInFront()
{
    // Moving the box marks it as placed, so only the first showing centres it.
    if (!testAttribute(Qt::WA_Moved))
        CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape leaves the box open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (focusWidget() == nullptr || focusWidget() == Edit1) {
        Edit1->setFocus(Qt::ActiveWindowFocusReason);
        Edit1->selectAll();
    }
}
