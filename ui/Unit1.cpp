/*
 * Builds the main window from fixed pixel rectangles and joins it to the editor. The constructor
 * creates the controls, then sets up the keyboard, then opens the output file dialog, and each of
 * these steps needs the one before. A click goes through RunGuarded to Editor.Editing or
 * Editor.Output, and a chord button first looks itself up in PaletteButtons. The text, option and
 * dialog methods near the end work the other way: they read or change the widgets and convert
 * between QString and Windows-1252 bytes, one row number meaning the same row in both blocks of
 * fields.
 */
#include "ui/Unit1.h"

#include "ProgramInfo.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Keyboard.h"
#include "ui/PinnedColours.h"
#include "ui/TextCodec.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

TForm1 *Form1 = nullptr;

namespace {

// The panel rectangles below are laid out for this size and do not stretch. Panel1, for instance,
// ends at 8 + 681 = 689 across and 248 + 241 = 489 down, which leaves 11 pixels of black on both
// sides.
constexpr QSize ClientSize(700, 500);

// Seven tablature fields in row order: the annotation row on its own at
// `annotationTop`, the six string rows stacked from `stringsTop` with no gap,
// so that their monospaced texts line up as one block.
void MakeRowFields(QWidget *panel, const std::array<QLineEdit **, RowCount> &fields, int firstNumber,
                   int left, int width, int annotationTop, int stringsTop)
{
    const QFont tablature = Look::TablatureFont();
    for (int row = 0; row < RowCount; ++row) {
        // Row 0 is the annotation row, so string rows count from row - 1. With stringsTop 56, row
        // 1 is at 56 and row 6 at 56 + 24 * 5 = 176. The step of 24 equals the field height below;
        // changing one without the other opens gaps or makes the rows overlap.
        const int top = row == 0 ? annotationTop : stringsTop + 24 * (row - 1);
        // The object name follows the member name: firstNumber 8 gives Edit8 for row 0 and Edit14
        // for row 6. The QByteArray is a named local so that constData stays valid during the call
        // that uses it.
        const QByteArray name = "Edit" + QByteArray::number(firstNumber + row);
        *fields[static_cast<std::size_t>(row)] =
            MakeEdit(panel, name.constData(), {left, top, width, 24}, tablature);
    }
}

// The chord buttons in palette order, each with its handler: the one list of
// the palette in this window.
struct TPaletteButton {
    const char *Name;
    // A pointer to the member, not to a button, so the table can be a compile-time constant
    // although no window exists yet. It gives a real button only when applied to a window with
    // this->*.
    QPushButton *TForm1::*Button;
    void (TForm1::*Click)();
};
// The position in this table is also the index into ChordPalette and the cell in the grid, so the
// order here must match the palette's. Too many entries would not compile, but too few would: the
// rest of the array would then hold null pointers.
constexpr TPaletteButton PaletteButtons[ChordCount] = {
    {"Button12", &TForm1::Button12, &TForm1::Button12Click}, {"Button13", &TForm1::Button13, &TForm1::Button13Click},
    {"Button14", &TForm1::Button14, &TForm1::Button14Click}, {"Button15", &TForm1::Button15, &TForm1::Button15Click},
    {"Button16", &TForm1::Button16, &TForm1::Button16Click}, {"Button17", &TForm1::Button17, &TForm1::Button17Click},
    {"Button18", &TForm1::Button18, &TForm1::Button18Click}, {"Button19", &TForm1::Button19, &TForm1::Button19Click},
    {"Button20", &TForm1::Button20, &TForm1::Button20Click}, {"Button21", &TForm1::Button21, &TForm1::Button21Click},
    {"Button22", &TForm1::Button22, &TForm1::Button22Click}, {"Button23", &TForm1::Button23, &TForm1::Button23Click},
    {"Button24", &TForm1::Button24, &TForm1::Button24Click}, {"Button25", &TForm1::Button25, &TForm1::Button25Click},
    {"Button26", &TForm1::Button26, &TForm1::Button26Click}, {"Button27", &TForm1::Button27, &TForm1::Button27Click},
    {"Button28", &TForm1::Button28, &TForm1::Button28Click}, {"Button29", &TForm1::Button29, &TForm1::Button29Click},
    {"Button30", &TForm1::Button30, &TForm1::Button30Click}, {"Button31", &TForm1::Button31, &TForm1::Button31Click},
    {"Button32", &TForm1::Button32, &TForm1::Button32Click}, {"Button33", &TForm1::Button33, &TForm1::Button33Click},
    {"Button34", &TForm1::Button34, &TForm1::Button34Click}, {"Button35", &TForm1::Button35, &TForm1::Button35Click},
    {"Button36", &TForm1::Button36, &TForm1::Button36Click}, {"Button37", &TForm1::Button37, &TForm1::Button37Click},
    {"Button38", &TForm1::Button38, &TForm1::Button38Click}, {"Button39", &TForm1::Button39, &TForm1::Button39Click},
    {"Button40", &TForm1::Button40, &TForm1::Button40Click}, {"Button41", &TForm1::Button41, &TForm1::Button41Click},
    {"Button42", &TForm1::Button42, &TForm1::Button42Click}, {"Button43", &TForm1::Button43, &TForm1::Button43Click},
    {"Button44", &TForm1::Button44, &TForm1::Button44Click}, {"Button45", &TForm1::Button45, &TForm1::Button45Click},
    {"Button46", &TForm1::Button46, &TForm1::Button46Click},
};

// In the palette's tab order, CheckBox4 follows Button28, the 17th chord.
constexpr int ChordsBeforeCheckBox4 = 17;

// Turns a palette index into a cell of a grid seven buttons wide, filled row by row.
QRect PaletteButtonGeometry(int paletteIndex)
{
    // Index 16 is column 2 of row 2, so it lands at x = 16 + 80 = 96 and y = 40 + 64 = 104. The
    // last of the 35 chords, index 34, lands at 256, 168 and ends at 193, above the check boxes at
    // 208. A sixth row would start at 200 and run into them.
    return {16 + 40 * (paletteIndex % 7), 40 + 32 * (paletteIndex / 7), 33, 25};
}

} // namespace

// FormCreate comes last because it asks for a file, which needs OpenDialog1 and the fields. All of
// this runs before CreateWindows can assign Form1 or build the About box, so code reached from
// here must use `this` and not those globals.
TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Strumo ") + QLatin1String(ProgramVersion));
    setFont(Look::WindowFont());
    Look::PaintBackground(this, Look::Black);
    // No drag-resizing; the minimum keeps the maximize button, and
    // resizeEvent puts back any other size.
    setMinimumSize(ClientSize);
    resize(ClientSize);
    move(243, 155);

    CreateControls();
    SetUpKeyboard();
    DescribeMainWindow(this);
    PinTextColours(this);
    FormCreate();
}

// Clears the global only if it points to this window, so destroying another instance leaves it
// intact. The About box, a child widget, is deleted afterwards by the QWidget destructor.
TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

// Assigns the control pointers that the rest of the class uses without a null check, so it has to
// run before SetUpKeyboard, LineView or EditZone.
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
    Button1 = MakeButton(Panel1, "Button1", QStringLiteral("Rafraichir"), {512, 208, 153, 25}, this,
                         &TForm1::Button1Click);
    // The rows run from 24 to 200, which leaves 8 pixels above the buttons at 208. The 1 is the
    // number in the first field's name, and the list of members must be in the same order.
    MakeRowFields(Panel1, {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7}, 1, 8, 657, 24, 56);
    Button11 = MakeButton(Panel1, "Button11", QStringLiteral("Accepter la modification manuelle"),
                          {320, 208, 185, 25}, this, &TForm1::Button11Click);
}

void TForm1::CreateEditZonePanel()
{
    Panel2 = MakePanel(this, "Panel2", {8, 8, 225, 233}, Look::Gray);
    Label2 = MakeTitle(Panel2, "Label2", QStringLiteral("Zone d'edition :"), {80, 8, 73, 13});
    MakeRowFields(Panel2, {&Edit8, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14}, 8, 32, 57,
                  32, 72);
    // The label tops repeat the row positions by hand: 32 for the annotation row, then 72 to 192
    // in steps of 24. If the rows move in MakeRowFields or in the call above, these must move too.
    Label3 = MakeLabel(Panel2, "Label3", QStringLiteral("//"), {8, 32, 10, 13});
    Label4 = MakeLabel(Panel2, "Label4", QStringLiteral("e |"), {8, 72, 11, 13});
    Label5 = MakeLabel(Panel2, "Label5", QStringLiteral("B |"), {8, 96, 12, 13});
    Label6 = MakeLabel(Panel2, "Label6", QStringLiteral("G |"), {8, 120, 13, 13});
    Label7 = MakeLabel(Panel2, "Label7", QStringLiteral("D |"), {8, 144, 13, 13});
    Label8 = MakeLabel(Panel2, "Label8", QStringLiteral("A |"), {8, 168, 12, 13});
    Label9 = MakeLabel(Panel2, "Label9", QStringLiteral("E |"), {8, 192, 12, 13});
    // One dialog object serves each request for a file, so settings made on it, such as the title
    // here and CreatePrompt in FormCreate, stay in force.
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Selectionne le fichier où mettre les tablatures");
    Button2 = MakeButton(Panel2, "Button2", QStringLiteral("! &Ajouter"), {120, 72, 89, 25}, this,
                         &TForm1::Button2Click);
    Button3 = MakeButton(Panel2, "Button3", QStringLiteral("Ajouter &blancs --"), {120, 104, 89, 25}, this,
                         &TForm1::Button3Click);
    // The last argument is the state at start-up: blanks off, clearing on. No copy of it is kept
    // elsewhere in this class; OptionTicked asks the box each time.
    CheckBox1 = MakeCheckBox(Panel2, "CheckBox1", QStringLiteral("Blancs Auto"), {128, 48, 81, 17}, false);
    CheckBox2 = MakeCheckBox(Panel2, "CheckBox2", QStringLiteral("Effacer Auto"), {128, 32, 81, 17}, true);
    Button8 = MakeButton(Panel2, "Button8", QStringLiteral("Ajouter barre |"), {120, 136, 89, 25}, this,
                         &TForm1::Button8Click);
    Button9 = MakeButton(Panel2, "Button9", QStringLiteral("Nouvelle ligne..."), {120, 200, 89, 25}, this,
                         &TForm1::Button9Click);
    Button10 = MakeButton(Panel2, "Button10", QStringLiteral("<-- &Retour arriere"), {120, 168, 89, 25}, this,
                          &TForm1::Button10Click);
}

void TForm1::CreateFilePanel()
{
    Panel3 = MakePanel(this, "Panel3", {552, 8, 137, 233}, Look::Gray);
    Label10 = MakeTitle(Panel3, "Label10", QStringLiteral("Options fichier :"), {32, 8, 73, 13});
    Image1 = MakeImage(Panel3, "Image1", {8, 48, 33, 33});
    console = MakeEdit(Panel3, "console", {8, 88, 121, 21});
    // Set directly on the field and not through SetConsoleText, so this first text is not
    // announced.
    console->setText(QStringLiteral("Charger un fichier !"));
    Button4 = MakeButton(Panel3, "Button4", QStringLiteral("Fichier de &sortie"), {8, 136, 121, 17}, this,
                         &TForm1::Button4Click);
    Button5 = MakeButton(Panel3, "Button5", QStringLiteral("Fermer"), {8, 160, 121, 17}, this,
                         &TForm1::Button5Click);
    Button6 = MakeButton(Panel3, "Button6", QStringLiteral("&Quitter"), {8, 184, 121, 17}, this,
                         &TForm1::Button6Click);
    Button7 = MakeButton(Panel3, "Button7", QStringLiteral("A &propos de"), {8, 208, 121, 17}, this,
                         &TForm1::Button7Click);
    Button7->setCursor(Qt::WhatsThisCursor);
}

void TForm1::CreatePalettePanel()
{
    Panel4 = MakePanel(this, "Panel4", {240, 8, 305, 233}, Look::Silver);
    Label12 = MakeLabel(Panel4, "Label12", QStringLiteral("Accords prédéfinis :"), {104, 8, 93, 13});
    CheckBox3 = MakeCheckBox(Panel4, "CheckBox3", QStringLiteral("Ajout Auto"), {16, 208, 73, 17}, false);
    for (int i = 0; i < ChordCount; ++i) {
        const TPaletteButton &chord = PaletteButtons[i];
        // Stores the new button in the member the table names: i = 0 fills Button12, with its
        // caption from ChordPalette[0]. The names are Windows-1252 bytes, hence the conversion.
        // PlaceChordOf later compares against these same members.
        this->*chord.Button = MakeButton(Panel4, chord.Name,
                                         FromWindows1252(ChordPalette[static_cast<std::size_t>(i)].ChordName),
                                         PaletteButtonGeometry(i), this, chord.Click);
    }
    CheckBox4 = MakeCheckBox(Panel4, "CheckBox4", QStringLiteral("Inclure le nom"), {96, 208, 89, 17}, true);
    CheckBox5 = MakeCheckBox(Panel4, "CheckBox5", QStringLiteral("Arpege"), {192, 208, 65, 17}, false);
}

// Spells out the whole tab order, because it differs from the order in which the controls are
// created. A control added to a panel must be added here as well. The list copies the pointers, so
// they must already be set.
void TForm1::SetUpKeyboard()
{
    QList<QWidget *> order{Button1};
    for (QLineEdit *field : LineView())
        order.append(field);
    order.append(Button11);
    for (QLineEdit *field : EditZone())
        order.append(field);
    order << Button2 << Button3 << CheckBox1 << CheckBox2 << Button8 << Button9 << Button10;
    order << console << Button4 << Button5 << Button6 << Button7;
    order.append(CheckBox3);
    for (int i = 0; i < ChordCount; ++i) {
        // Tested before the button is appended: at i = 17 the box goes in after Button28 (index
        // 16) and before Button29 (index 17).
        if (i == ChordsBeforeCheckBox4)
            order.append(CheckBox4);
        order.append(this->*PaletteButtons[i].Button);
    }
    order.append(CheckBox5);
    SetTabOrder(order);
    new TPanelArrows(this);
    new TLetterAccelerators(this);
    Button1->setFocus();
}

void TForm1::FormCreate()
{
    // The editor starts fresh: LineLimit 80, LineWidth 0, no file open.
    OpenDialog1->CreatePrompt = true;
    // The line is emptied and CreatePrompt set before the dialog below opens, so both are in place
    // whatever the user answers.
    Editor.Editing.ClearLine();
    RunGuarded([this] { Editor.Output.ChooseOutputFile(); });
}

// Finds the chord by comparing button pointers, so a handler needs no index of its own. Button19
// matches at i = 7 and places ChordPalette[7]. A button that is not in the table, or a null
// pointer once all the buttons exist, does nothing.
void TForm1::PlaceChordOf(const QPushButton *button)
{
    for (int i = 0; i < ChordCount; ++i) {
        if (this->*PaletteButtons[i].Button == button) {
            const TChordShape &chord = ChordPalette[static_cast<std::size_t>(i)];
            RunGuarded([this, &chord] { Editor.Editing.PlaceChord(chord); });
            return;
        }
    }
}

// These handlers hold no logic: the editing and file rules belong to the editor, and the window
// only picks the operation. A new handler should keep the RunGuarded wrapper, since file
// operations report errors by throwing TFileError.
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

// AboutBox is null until CreateWindows has built the box and again once it is destroyed; the click
// then does nothing.
void TForm1::Button7Click()
{
    if (AboutBox != nullptr)
        AboutBox->ShowInFront();
}

// One handler per chord, because the table holds member functions without parameters and the click
// does not say which button sent it. Each passes its own member to PlaceChordOf.
void TForm1::Button12Click() { PlaceChordOf(Button12); }
void TForm1::Button13Click() { PlaceChordOf(Button13); }
void TForm1::Button14Click() { PlaceChordOf(Button14); }
void TForm1::Button15Click() { PlaceChordOf(Button15); }
void TForm1::Button16Click() { PlaceChordOf(Button16); }
void TForm1::Button17Click() { PlaceChordOf(Button17); }
void TForm1::Button18Click() { PlaceChordOf(Button18); }
void TForm1::Button19Click() { PlaceChordOf(Button19); }
void TForm1::Button20Click() { PlaceChordOf(Button20); }
void TForm1::Button21Click() { PlaceChordOf(Button21); }
void TForm1::Button22Click() { PlaceChordOf(Button22); }
void TForm1::Button23Click() { PlaceChordOf(Button23); }
void TForm1::Button24Click() { PlaceChordOf(Button24); }
void TForm1::Button25Click() { PlaceChordOf(Button25); }
void TForm1::Button26Click() { PlaceChordOf(Button26); }
void TForm1::Button27Click() { PlaceChordOf(Button27); }
void TForm1::Button28Click() { PlaceChordOf(Button28); }
void TForm1::Button29Click() { PlaceChordOf(Button29); }
void TForm1::Button30Click() { PlaceChordOf(Button30); }
void TForm1::Button31Click() { PlaceChordOf(Button31); }
void TForm1::Button32Click() { PlaceChordOf(Button32); }
void TForm1::Button33Click() { PlaceChordOf(Button33); }
void TForm1::Button34Click() { PlaceChordOf(Button34); }
void TForm1::Button35Click() { PlaceChordOf(Button35); }
void TForm1::Button36Click() { PlaceChordOf(Button36); }
void TForm1::Button37Click() { PlaceChordOf(Button37); }
void TForm1::Button38Click() { PlaceChordOf(Button38); }
void TForm1::Button39Click() { PlaceChordOf(Button39); }
void TForm1::Button40Click() { PlaceChordOf(Button40); }
void TForm1::Button41Click() { PlaceChordOf(Button41); }
void TForm1::Button42Click() { PlaceChordOf(Button42); }
void TForm1::Button43Click() { PlaceChordOf(Button43); }
void TForm1::Button44Click() { PlaceChordOf(Button44); }
void TForm1::Button45Click() { PlaceChordOf(Button45); }
void TForm1::Button46Click() { PlaceChordOf(Button46); }

// Index 0 is the annotation row and 1 to 6 are the strings from high e to low E. The methods
// taking a row rely on this order, and SetUpKeyboard uses it as the tab order.
std::array<QLineEdit *, RowCount> TForm1::LineView() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
}

// Same row order as LineView, so row 3 is Edit4 there and Edit11 here, beside the "G |" label.
std::array<QLineEdit *, RowCount> TForm1::EditZone() const
{
    return {Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
}

// Row must be 0 to 6: at() throws std::out_of_range otherwise, also for a negative row, which
// becomes a huge index. A character Windows-1252 lacks is read as "?", so the result can differ
// from what the field shows.
std::string TForm1::LineViewText(int row) const
{
    return ToWindows1252(LineView().at(static_cast<std::size_t>(row))->text());
}

// Each byte becomes one character, so columns counted in bytes stay columns on screen.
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

// Reads the box at the moment of the call, so a tick changed between two operations counts from
// the next one on.
bool TForm1::OptionTicked(TOption option) const
{
    switch (option) {
    case TOption::AutoBlank: return CheckBox1->isChecked();
    case TOption::AutoClear: return CheckBox2->isChecked();
    case TOption::AutoAdd: return CheckBox3->isChecked();
    case TOption::IncludeName: return CheckBox4->isChecked();
    case TOption::Arpeggio: return CheckBox5->isChecked();
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler that
    // checks enum switches can point out an option added without a case.
    return false;
}

// The announcement is given the field and not the text, so the field is filled first.
void TForm1::SetConsoleText(const std::string &text)
{
    ShowToEnd(console, FromWindows1252(text));
    AnnounceStatus(console);
}

std::optional<TChosenFile> TForm1::RunOpenDialog()
{
    // At start-up the window is not shown yet; the dialog then stands alone.
    const std::optional<QString> chosen = OpenDialog1->Execute(isVisible() ? this : nullptr);
    // No file was chosen. The empty optional keeps this apart from a real path.
    if (!chosen)
        return std::nullopt;
    // Two forms of one path. The first is in the file system's encoding, for opening the file; the
    // second is for display and may hold "?" for characters Windows-1252 lacks, so it must not be
    // used to open anything.
    return TChosenFile{QFile::encodeName(*chosen).toStdString(),
                       ToWindows1252(QDir::toNativeSeparators(*chosen))};
}

bool TForm1::AskOkCancel(const std::string &caption, const std::string &text)
{
    return TConfirmBox::Ask(FromWindows1252(caption), FromWindows1252(text));
}

// Closing hides the window but does not delete it here. It ends the event loop, since the About
// box does not count as an open window, and RunMainWindow then deletes Form1.
void TForm1::CloseMainWindow()
{
    close();
}

// The leading :: picks the free function; without it this method would call itself without end.
void TForm1::ShowFileError(const TFileError &error)
{
    ::ShowFileError(error);
}

// Qt keeps override cursors on a stack, so each call with true needs one with false, on error
// paths too, or the wait cursor stays.
void TForm1::ShowBusy(bool busy)
{
    // No event is handled while a call on the file runs, so nothing repaints;
    // the pointer is the display server's to draw, and the change of shape
    // goes out at once (see docs/RELIABILITY.md, "A file system that hangs").
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Maximizing only shows more of the black background; any other size, as
    // from a dragged border, is undone. The check waits a moment because a
    // window manager may report the new size before the maximized state.
    if (event->size() != ClientSize) {
        // Passing `this` as context drops the timer if the window is destroyed within the 100 ms.
        QTimer::singleShot(100, this, [this] {
            // Looks at the present state and size, not those of the event. A drag can queue many
            // checks; the first to run restores the size and later ones find nothing to do. The
            // resize it makes reports ClientSize, so it starts no further timer.
            if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != ClientSize)
                resize(ClientSize);
        });
    }
}
