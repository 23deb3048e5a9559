/*
 * Builds the About box and controls how it is shown, closed and focused. CreateWindows makes one
 * instance as a child of the main window and leaves it hidden; ShowInFront shows that same
 * instance each time, and OK hides it again. The constructor sets focus only after all the
 * controls exist, and showEvent renews it at each showing.
 */
#include "ui/Unit2.h"

#include "ProgramInfo.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Keyboard.h"
#include "ui/PinnedColours.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("A propos de..."));
    // No icon in the title bar; without one of its own the box would wear the
    // program's.
    setWindowIcon(Look::NoIcon());
    setFont(Look::WindowFont());
    Look::PaintBackground(this, Look::Black);
    setFixedSize(298, 213);
    // Not modal, so the main window stays usable while the box is open and ShowInFront returns at
    // once.
    setModal(false);

    Panel1 = MakePanel(this, "Panel1", {8, 8, 281, 161}, Look::Gray);
    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("JoV Strumo"), {88, 16, 61, 13});
    Version = MakeLabel(Panel1, "Version", QStringLiteral("Version ") + QLatin1String(ProgramVersion),
                        {208, 16, 62, 13});
    Copyright = MakeLabel(Panel1, "Copyright", QStringLiteral("Logiciel libre de droits"), {88, 48, 150, 13});
    Comments = MakeLabel(Panel1, "Comments",
                         QStringLiteral("Enfin un logiciel gratuit qui permet simplement de coder "
                                        "des tablatures de guitare dans un fichier texte"),
                         {8, 72, 261, 26});
    Comments->setWordWrap(true);
    OKButton = MakeButton(this, "OKButton", QStringLiteral("&OK"), {111, 180, 75, 25}, this,
                          &TAboutBox::OKButtonClick);
    OKButton->setDefault(true);
    Image1 = MakeImage(Panel1, "Image1", {48, 16, 33, 33});
    Edit1 = MakeEdit(Panel1, "Edit1", {8, 128, 265, 21});
    ShowFromStart(Edit1, QStringLiteral("Viens voir mon site web au: ") + QLatin1String(HomePageAddress));
    Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("Mars 2000"), {88, 32, 50, 13});
    Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("Amis guitaristes, n'hésitez pas à reporter les bugs."),
                       {8, 104, 232, 13});

    SetTabOrder({Edit1, OKButton});
    Edit1->setFocus();
    new TLetterAccelerators(this);
    DescribeAboutBox(this);
    PinTextColours(this);
}

TAboutBox::~TAboutBox()
{
    // Runs when Form1, the parent, is deleted. Without the reset, the null test in
    // TForm1::Button7Click would pass on a dangling pointer.
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::OKButtonClick()
{
    // Hides the box without deleting it, so the next ShowInFront can reuse it.
    accept();
}

void TAboutBox::ShowInFront()
{
    // Moving the box marks it as placed, so only the first showing centres it.
    if (!testAttribute(Qt::WA_Moved))
        CentreOnScreen(this);
    // On a box that is already open, show changes nothing; raise and activateWindow then bring it
    // forward and give it the keyboard.
    show();
    raise();
    activateWindow();
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape leaves the box open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returning here keeps the key from QDialog, which would close the box.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Selects the address text unless the user had left the focus on another control, such as OK;
    // that focus is kept.
    if (focusWidget() == nullptr || focusWidget() == Edit1) {
        Edit1->setFocus(Qt::ActiveWindowFocusReason);
        Edit1->selectAll();
    }
}
