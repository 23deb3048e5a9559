#include "ui/Unit1.h"

#include "ProgramInfo.h"
#include "ui/Accessibility.h"
#include "ui/PinnedColours.h"
#include "ui/TextCodec.h"
#include "ui/Keyboard.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <optional>

TForm1 *Form1 = nullptr;

namespace {

constexpr QSize ClientSize(700, 500);

using Look::MakeEdit;
using Look::MakeLabel;

// A panel title painted on silver whatever its panel's colour.
QLabel *MakeTitle(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    QLabel *title = MakeLabel(parent, name, text, geometry);
    Look::PaintBackground(title, Look::Silver);
    return title;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(true); // Enter clicks the focused button
    return button;
}

QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, QRect geometry,
                        bool ticked)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setChecked(ticked);
    return box;
}

TPanel *MakePanel(QWidget *parent, const char *name, QRect geometry, const QColor &colour)
{
    auto *panel = new TPanel(parent, colour);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    return panel;
}

// A text set by the program shows its beginning, even when it is wider than
// the field (a long path in console, a long line in LineView).
void ShowFromStart(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

// Seven tablature fields in row order: the annotation row on its own at
// `annotationTop`, the six string rows stacked from `stringsTop` with no gap,
// so that their monospaced texts line up as one block.
void MakeRowFields(QWidget *panel, const std::array<QLineEdit **, RowCount> &fields, int firstNumber,
                   int left, int width, int annotationTop, int stringsTop)
{
    const QFont tablature = Look::TablatureFont();
    for (int row = 0; row < RowCount; ++row) {
        const int top = row == 0 ? annotationTop : stringsTop + 24 * (row - 1);
        const QByteArray name = "Edit" + QByteArray::number(firstNumber + row);
        *fields[static_cast<std::size_t>(row)] =
            MakeEdit(panel, name.constData(), {left, top, width, 24}, tablature);
    }
}

// The chord buttons in palette order, Button12 to Button46.
constexpr QPushButton *TForm1::*PaletteButtons[ChordCount] = {
    &TForm1::Button12, &TForm1::Button13, &TForm1::Button14, &TForm1::Button15, &TForm1::Button16,
    &TForm1::Button17, &TForm1::Button18, &TForm1::Button19, &TForm1::Button20, &TForm1::Button21,
    &TForm1::Button22, &TForm1::Button23, &TForm1::Button24, &TForm1::Button25, &TForm1::Button26,
    &TForm1::Button27, &TForm1::Button28, &TForm1::Button29, &TForm1::Button30, &TForm1::Button31,
    &TForm1::Button32, &TForm1::Button33, &TForm1::Button34, &TForm1::Button35, &TForm1::Button36,
    &TForm1::Button37, &TForm1::Button38, &TForm1::Button39, &TForm1::Button40, &TForm1::Button41,
    &TForm1::Button42, &TForm1::Button43, &TForm1::Button44, &TForm1::Button45, &TForm1::Button46,
};

QRect PaletteButtonGeometry(int paletteIndex)
{
    return {16 + 40 * (paletteIndex % 7), 40 + 32 * (paletteIndex / 7), 33, 25};
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Strumo ") + QLatin1String(ProgramVersion));
    setWindowIcon(Look::ProgramIcon());
    setFont(Look::WindowFont());
    Look::PaintBackground(this, Look::Black);
    // No drag-resizing; the minimum keeps the maximize button, and
    // resizeEvent puts back any other size.
    setMinimumSize(ClientSize);
    resize(ClientSize);
    move(243, 155);

    CreateControls();
    WireHandlers();
    SetUpKeyboard();
    DescribeMainWindow(this);
    PinTextColours(this);
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::CreateControls()
{
    CreatePendingLinePanel();
    CreateEditZonePanel();
    CreateFilePanel();
    CreatePalettePanel();
}

void TForm1::CreatePendingLinePanel()
{
    Panel1 = MakePanel(this, "Panel1", {8, 248, 681, 241}, Look::Gray);
    Label1 = MakeLabel(Panel1, "Label1",
                       QStringLiteral("Ligne courante ( utiliser le bouton en bas si besoin ) :"),
                       {8, 8, 247, 13});
    Button1 = MakeButton(Panel1, "Button1", QStringLiteral("Rafraichir"), {512, 208, 153, 25});
    MakeRowFields(Panel1, {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7}, 1, 8, 657, 24, 56);
    Button11 = MakeButton(Panel1, "Button11", QStringLiteral("Accepter la modification manuelle"),
                          {320, 208, 185, 25});
}

void TForm1::CreateEditZonePanel()
{
    Panel2 = MakePanel(this, "Panel2", {8, 8, 225, 233}, Look::Gray);
    Label2 = MakeTitle(Panel2, "Label2", QStringLiteral("Zone d'edition :"), {80, 8, 73, 13});
    MakeRowFields(Panel2, {&Edit8, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14}, 8, 32, 57,
                  32, 72);
    Label3 = MakeLabel(Panel2, "Label3", QStringLiteral("//"), {8, 32, 10, 13});
    Label4 = MakeLabel(Panel2, "Label4", QStringLiteral("e |"), {8, 72, 11, 13});
    Label5 = MakeLabel(Panel2, "Label5", QStringLiteral("B |"), {8, 96, 12, 13});
    Label6 = MakeLabel(Panel2, "Label6", QStringLiteral("G |"), {8, 120, 13, 13});
    Label7 = MakeLabel(Panel2, "Label7", QStringLiteral("D |"), {8, 144, 13, 13});
    Label8 = MakeLabel(Panel2, "Label8", QStringLiteral("A |"), {8, 168, 12, 13});
    Label9 = MakeLabel(Panel2, "Label9", QStringLiteral("E |"), {8, 192, 12, 13});
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Selectionne le fichier où mettre les tablatures");
    Button2 = MakeButton(Panel2, "Button2", QStringLiteral("! &Ajouter"), {120, 72, 89, 25});
    Button3 = MakeButton(Panel2, "Button3", QStringLiteral("Ajouter &blancs --"), {120, 104, 89, 25});
    CheckBox1 = MakeCheckBox(Panel2, "CheckBox1", QStringLiteral("Blancs Auto"), {128, 48, 81, 17}, false);
    CheckBox2 = MakeCheckBox(Panel2, "CheckBox2", QStringLiteral("Effacer Auto"), {128, 32, 81, 17}, true);
    Button8 = MakeButton(Panel2, "Button8", QStringLiteral("Ajouter barre |"), {120, 136, 89, 25});
    Button9 = MakeButton(Panel2, "Button9", QStringLiteral("Nouvelle ligne..."), {120, 200, 89, 25});
    Button10 = MakeButton(Panel2, "Button10", QStringLiteral("<-- &Retour arriere"), {120, 168, 89, 25});
}

void TForm1::CreateFilePanel()
{
    Panel3 = MakePanel(this, "Panel3", {552, 8, 137, 233}, Look::Gray);
    Label10 = MakeTitle(Panel3, "Label10", QStringLiteral("Options fichier :"), {32, 8, 73, 13});
    Image1 = MakeLabel(Panel3, "Image1", QString(), {8, 48, 33, 33});
    // Drawn at the standard icon size from the top-left corner, not stretched.
    Image1->setPixmap(Look::Emblem());
    console = MakeEdit(Panel3, "console", {8, 88, 121, 21});
    console->setText(QStringLiteral("Charger un fichier !"));
    Button4 = MakeButton(Panel3, "Button4", QStringLiteral("Fichier de &sortie"), {8, 136, 121, 17});
    Button5 = MakeButton(Panel3, "Button5", QStringLiteral("Fermer"), {8, 160, 121, 17});
    Button6 = MakeButton(Panel3, "Button6", QStringLiteral("&Quitter"), {8, 184, 121, 17});
    Button7 = MakeButton(Panel3, "Button7", QStringLiteral("A &propos de"), {8, 208, 121, 17});
    Button7->setCursor(Qt::WhatsThisCursor);
}

void TForm1::CreatePalettePanel()
{
    Panel4 = MakePanel(this, "Panel4", {240, 8, 305, 233}, Look::Silver);
    Label12 = MakeLabel(Panel4, "Label12", QStringLiteral("Accords prédéfinis :"), {104, 8, 93, 13});
    CheckBox3 = MakeCheckBox(Panel4, "CheckBox3", QStringLiteral("Ajout Auto"), {16, 208, 73, 17}, false);
    for (int i = 0; i < ChordCount; ++i) {
        const QByteArray name = "Button" + QByteArray::number(12 + i);
        this->*PaletteButtons[i] = MakeButton(Panel4, name.constData(),
                                              FromWindows1252(ChordPalette[static_cast<std::size_t>(i)].ChordName),
                                              PaletteButtonGeometry(i));
    }
    CheckBox4 = MakeCheckBox(Panel4, "CheckBox4", QStringLiteral("Inclure le nom"), {96, 208, 89, 17}, true);
    CheckBox5 = MakeCheckBox(Panel4, "CheckBox5", QStringLiteral("Arpege"), {192, 208, 65, 17}, false);
}

void TForm1::WireHandlers()
{
    struct THandlerWiring {
        QPushButton *TForm1::*Button;
        void (TForm1::*Handler)();
    };
    static constexpr THandlerWiring Wiring[] = {
        {&TForm1::Button1, &TForm1::Button1Click},   {&TForm1::Button2, &TForm1::Button2Click},
        {&TForm1::Button3, &TForm1::Button3Click},   {&TForm1::Button4, &TForm1::Button4Click},
        {&TForm1::Button5, &TForm1::Button5Click},   {&TForm1::Button6, &TForm1::Button6Click},
        {&TForm1::Button7, &TForm1::Button7Click},   {&TForm1::Button8, &TForm1::Button8Click},
        {&TForm1::Button9, &TForm1::Button9Click},   {&TForm1::Button10, &TForm1::Button10Click},
        {&TForm1::Button11, &TForm1::Button11Click}, {&TForm1::Button12, &TForm1::Button12Click},
        {&TForm1::Button13, &TForm1::Button13Click}, {&TForm1::Button14, &TForm1::Button14Click},
        {&TForm1::Button15, &TForm1::Button15Click}, {&TForm1::Button16, &TForm1::Button16Click},
        {&TForm1::Button17, &TForm1::Button17Click}, {&TForm1::Button18, &TForm1::Button18Click},
        {&TForm1::Button19, &TForm1::Button19Click}, {&TForm1::Button20, &TForm1::Button20Click},
        {&TForm1::Button21, &TForm1::Button21Click}, {&TForm1::Button22, &TForm1::Button22Click},
        {&TForm1::Button23, &TForm1::Button23Click}, {&TForm1::Button24, &TForm1::Button24Click},
        {&TForm1::Button25, &TForm1::Button25Click}, {&TForm1::Button26, &TForm1::Button26Click},
        {&TForm1::Button27, &TForm1::Button27Click}, {&TForm1::Button28, &TForm1::Button28Click},
        {&TForm1::Button29, &TForm1::Button29Click}, {&TForm1::Button30, &TForm1::Button30Click},
        {&TForm1::Button31, &TForm1::Button31Click}, {&TForm1::Button32, &TForm1::Button32Click},
        {&TForm1::Button33, &TForm1::Button33Click}, {&TForm1::Button34, &TForm1::Button34Click},
        {&TForm1::Button35, &TForm1::Button35Click}, {&TForm1::Button36, &TForm1::Button36Click},
        {&TForm1::Button37, &TForm1::Button37Click}, {&TForm1::Button38, &TForm1::Button38Click},
        {&TForm1::Button39, &TForm1::Button39Click}, {&TForm1::Button40, &TForm1::Button40Click},
        {&TForm1::Button41, &TForm1::Button41Click}, {&TForm1::Button42, &TForm1::Button42Click},
        {&TForm1::Button43, &TForm1::Button43Click}, {&TForm1::Button44, &TForm1::Button44Click},
        {&TForm1::Button45, &TForm1::Button45Click}, {&TForm1::Button46, &TForm1::Button46Click},
    };
    for (const THandlerWiring &wiring : Wiring)
        connect(this->*wiring.Button, &QPushButton::clicked, this, wiring.Handler);
}

void TForm1::SetUpKeyboard()
{
    QList<QAbstractButton *> palette{CheckBox3};
    for (int i = 0; i < ChordCount; ++i) {
        if (i == 17)
            palette.append(CheckBox4);
        palette.append(this->*PaletteButtons[i]);
    }
    palette.append(CheckBox5);

    const QList<QAbstractButton *> pendingLine{Button1, Button11};
    const QList<QAbstractButton *> editZone{Button2, Button3, CheckBox1, CheckBox2,
                                            Button8, Button9, Button10};
    const QList<QAbstractButton *> file{Button4, Button5, Button6, Button7};
    new TPanelArrows(this, pendingLine);
    new TPanelArrows(this, editZone);
    new TPanelArrows(this, file);
    new TPanelArrows(this, palette);
    new TLetterAccelerators(this);

    QList<QWidget *> order{Button1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Button11};
    for (QLineEdit *edit : EditZone())
        order.append(edit);
    for (QAbstractButton *control : editZone)
        order.append(control);
    order.append(console);
    for (QAbstractButton *control : file)
        order.append(control);
    for (QAbstractButton *control : palette)
        order.append(control);
    SetTabOrder(order);
    Button1->setFocus();
}

void TForm1::FormCreate()
{
    // The editor starts fresh: LineLimit 80, LineWidth 0, no file open.
    OpenDialog1->CreatePrompt = true;
    Editor.Editing.ClearLine();
    RunGuarded([this] { Editor.Output.ChooseOutputFile(); });
}

void TForm1::PlaceChordOfButton(int paletteIndex)
{
    RunGuarded([this, paletteIndex] { Editor.Editing.PlaceChord(ChordPalette[static_cast<std::size_t>(paletteIndex)]); });
}

void TForm1::Button1Click() { RunGuarded([this] { Editor.Editing.ShowLine(); }); }
void TForm1::Button2Click() { RunGuarded([this] { Editor.Editing.AddEntryColumn(); }); }
void TForm1::Button3Click() { RunGuarded([this] { Editor.Editing.AddBlankColumn(); }); }
void TForm1::Button4Click() { RunGuarded([this] { Editor.Output.ChooseOutputFile(); }); }
void TForm1::Button5Click() { RunGuarded([this] { Editor.Output.CloseOutputFile(); }); }
void TForm1::Button6Click() { RunGuarded([this] { Editor.Output.QuitProgram(); }); }
void TForm1::Button8Click() { RunGuarded([this] { Editor.Editing.AddBarColumn(); }); }
void TForm1::Button9Click() { RunGuarded([this] { Editor.Output.NewLine(); }); }
void TForm1::Button10Click() { RunGuarded([this] { Editor.Editing.Backspace(); }); }
void TForm1::Button11Click() { RunGuarded([this] { Editor.Editing.AcceptManualEdit(); }); }

void TForm1::Button7Click()
{
    if (AboutBox != nullptr)
        AboutBox->ShowInFront();
}

void TForm1::Button12Click() { PlaceChordOfButton(0); }
void TForm1::Button13Click() { PlaceChordOfButton(1); }
void TForm1::Button14Click() { PlaceChordOfButton(2); }
void TForm1::Button15Click() { PlaceChordOfButton(3); }
void TForm1::Button16Click() { PlaceChordOfButton(4); }
void TForm1::Button17Click() { PlaceChordOfButton(5); }
void TForm1::Button18Click() { PlaceChordOfButton(6); }
void TForm1::Button19Click() { PlaceChordOfButton(7); }
void TForm1::Button20Click() { PlaceChordOfButton(8); }
void TForm1::Button21Click() { PlaceChordOfButton(9); }
void TForm1::Button22Click() { PlaceChordOfButton(10); }
void TForm1::Button23Click() { PlaceChordOfButton(11); }
void TForm1::Button24Click() { PlaceChordOfButton(12); }
void TForm1::Button25Click() { PlaceChordOfButton(13); }
void TForm1::Button26Click() { PlaceChordOfButton(14); }
void TForm1::Button27Click() { PlaceChordOfButton(15); }
void TForm1::Button28Click() { PlaceChordOfButton(16); }
void TForm1::Button29Click() { PlaceChordOfButton(17); }
void TForm1::Button30Click() { PlaceChordOfButton(18); }
void TForm1::Button31Click() { PlaceChordOfButton(19); }
void TForm1::Button32Click() { PlaceChordOfButton(20); }
void TForm1::Button33Click() { PlaceChordOfButton(21); }
void TForm1::Button34Click() { PlaceChordOfButton(22); }
void TForm1::Button35Click() { PlaceChordOfButton(23); }
void TForm1::Button36Click() { PlaceChordOfButton(24); }
void TForm1::Button37Click() { PlaceChordOfButton(25); }
void TForm1::Button38Click() { PlaceChordOfButton(26); }
void TForm1::Button39Click() { PlaceChordOfButton(27); }
void TForm1::Button40Click() { PlaceChordOfButton(28); }
void TForm1::Button41Click() { PlaceChordOfButton(29); }
void TForm1::Button42Click() { PlaceChordOfButton(30); }
void TForm1::Button43Click() { PlaceChordOfButton(31); }
void TForm1::Button44Click() { PlaceChordOfButton(32); }
void TForm1::Button45Click() { PlaceChordOfButton(33); }
void TForm1::Button46Click() { PlaceChordOfButton(34); }

std::array<QLineEdit *, RowCount> TForm1::LineView() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
}

std::array<QLineEdit *, RowCount> TForm1::EditZone() const
{
    return {Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
}

std::string TForm1::LineViewText(int row) const
{
    return ToWindows1252(LineView().at(static_cast<std::size_t>(row))->text());
}

void TForm1::SetLineViewText(int row, const std::string &text)
{
    ShowFromStart(LineView().at(static_cast<std::size_t>(row)), FromWindows1252(text));
}

std::string TForm1::EditZoneText(int row) const
{
    return ToWindows1252(EditZone().at(static_cast<std::size_t>(row))->text());
}

void TForm1::SetEditZoneText(int row, const std::string &text)
{
    ShowFromStart(EditZone().at(static_cast<std::size_t>(row)), FromWindows1252(text));
}

bool TForm1::OptionTicked(TOption option) const
{
    switch (option) {
    case TOption::AutoBlank: return CheckBox1->isChecked();
    case TOption::AutoClear: return CheckBox2->isChecked();
    case TOption::AutoAdd: return CheckBox3->isChecked();
    case TOption::IncludeName: return CheckBox4->isChecked();
    case TOption::Arpeggio: return CheckBox5->isChecked();
    }
    return false;
}

void TForm1::SetConsoleText(const std::string &text)
{
    ShowFromStart(console, FromWindows1252(text));
    AnnounceStatus(console);
}

std::optional<TChosenFile> TForm1::RunOpenDialog()
{
    // At start-up the window is not shown yet; the dialog then stands alone.
    const std::optional<QString> chosen = OpenDialog1->Execute(isVisible() ? this : nullptr);
    if (!chosen)
        return std::nullopt;
    return TChosenFile{QFile::encodeName(*chosen).toStdString(),
                       ToWindows1252(QDir::toNativeSeparators(*chosen))};
}

bool TForm1::AskOkCancel(const std::string &caption, const std::string &text)
{
    return TConfirmBox::Ask(FromWindows1252(caption), FromWindows1252(text));
}

void TForm1::CloseMainWindow()
{
    close();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Maximizing only shows more of the black background; any other size, as
    // from a dragged border, is undone. The check waits a moment because a
    // window manager may report the new size before the maximized state.
    if (event->size() != ClientSize) {
        QTimer::singleShot(100, this, [this] {
            if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != ClientSize)
                resize(ClientSize);
        });
    }
}
