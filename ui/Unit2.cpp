#include "ui/Unit2.h"

#include "ui/Accessibility.h"
#include "ui/Keyboard.h"
#include "ui/PinnedColours.h"
#include "ui/TextCodec.h"
#include "ProgramInfo.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TAboutBox *AboutBox = nullptr;

using Look::MakeLabel;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("A propos de..."));
    setFont(Look::WindowFont());
    Look::PaintBackground(this, Look::Black);
    setFixedSize(298, 213);
    setModal(false);

    Panel1 = new TPanel(this, Look::Gray);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);
    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("JoV Strumo"), {88, 16, 61, 13});
    Version = MakeLabel(Panel1, "Version", QStringLiteral("Version ") + QLatin1String(ProgramVersion), {208, 16, 62, 13});
    Copyright = MakeLabel(Panel1, "Copyright", QStringLiteral("Logiciel libre de droits"),
                          {88, 48, 150, 13});
    Comments = MakeLabel(Panel1, "Comments",
                         QStringLiteral("Enfin un logiciel gratuit qui permet simplement de coder "
                                        "des tablatures de guitare dans un fichier texte"),
                         {8, 72, 261, 26});
    Comments->setWordWrap(true);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    Image1 = MakeLabel(Panel1, "Image1", QString(), {48, 16, 33, 33});
    Image1->setPixmap(Look::Emblem());

    Edit1 = Look::MakeEdit(Panel1, "Edit1", {8, 128, 265, 21});
    Edit1->setText(QStringLiteral("Viens voir mon site web au: ") + QLatin1String(HomePageAddress));
    Edit1->setCursorPosition(0);

    Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("Mars 2000"), {88, 32, 50, 13});
    Label2 = MakeLabel(Panel1, "Label2",
                       QStringLiteral("Amis guitaristes, n'hésitez pas à reporter les bugs."),
                       {8, 104, 232, 13});

    SetTabOrder({Edit1, OKButton});
    Edit1->setFocus();
    new TLetterAccelerators(this);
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
    accept();
}

void TAboutBox::ShowInFront()
{
    // Moving the box marks it as placed, so only the first showing centres it.
    const bool firstShowing = !testAttribute(Qt::WA_Moved);
    if (firstShowing)
        CentreOnScreen();
    show();
    if (firstShowing)
        CentreOnScreen(); // again, now that the frame's size is known
    raise();
    activateWindow();
}

void TAboutBox::CentreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
         area.y() + std::max(0, (area.height() - outer.height()) / 2));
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
