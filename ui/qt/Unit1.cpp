/*
 * Builds the main window from its layout table and carries calls both ways between Qt and
 * Behaviour. A click goes through Handlers to a ButtonNClick method, which hands the button's
 * table row to Behaviour.Clicked; Behaviour then reads and changes the window by control name,
 * through Text, SetText and the other TControlAccess methods. Those names are resolved through
 * Widgets, which FindControls fills in table order, so the controls must be built before it runs
 * and FormCreate must come last. Shown text is converted between UTF-16 and Windows-1252 here, at
 * the border.
 */
#include "ui/qt/Unit1.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/Controls.h"
#include "ui/qt/ErrorBox.h"
#include "ui/qt/PinnedColours.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"
#include "ui/layout/MainWindowLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <utility>

// Null until CreateMainWindow has the finished window, so code that runs inside the constructor,
// FormCreate included, must use its own object and not this pointer. The destructor sets it back
// to null.
TForm1 *Form1 = nullptr;

namespace {

// The size the window returns to unless it is maximized or full screen; resizeEvent compares
// against it.
constexpr QSize ClientSize(Layout::Form1Window.ClientWidth, Layout::Form1Window.ClientHeight);

} // namespace

// Behaviour receives *this before any control exists, so it may keep the reference but must not
// use the controls until the body below has built them. It is declared after Dialogs and Widgets
// in the class, which are therefore initialised first.
TForm1::TForm1(QWidget *parent, TDialogs &dialogs, TFileSystem &files)
    : QWidget(parent), Dialogs(dialogs), Behaviour(*this, files)
{
    SetUpWindow(this, Layout::Form1Window);
    // ConnectHandler runs while the buttons are being built, before Button1 and the other members
    // are set, which is why it is handed the button. A full field is reported through Behaviour, a
    // lack of memory straight to the error box.
    BuildControls(this, Layout::Form1Controls,
                  {[this](QPushButton *button, const TControl &control) { ConnectHandler(button, control); },
                   [this] { Behaviour.FieldFull(); },
                   [this] { ShowError(ReportOf(TWindowText::OutOfMemory)); }});
    // The open-file dialog is no widget of the table's; the window keeps it.
    OpenDialog1 = new TOpenDialog(Dialogs, this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    // A first title, from the dialog's own row in the table; RunFileDialog replaces it on each
    // run.
    OpenDialog1->Title = FromWindows1252(TextOf(*FindControl(Layout::Form1Controls, Layout::FileDialog)));
    FindControls();
    DescribeMainWindow(this);
    PinTextColours(this);
    // Last, because Behaviour may call back into Text, SetText or RunFileDialog, which need
    // Widgets and OpenDialog1. Virtual calls made from here reach TForm1's overrides, since its
    // own constructor body is already running.
    FormCreate();
}

TForm1::~TForm1()
{
    // The global may point to another TForm1, which must keep it. Child widgets, such as the About
    // box, are deleted after this body by QWidget's destructor, when Form1 is already null.
    if (Form1 == this)
        Form1 = nullptr;
}

// Must follow BuildControls, as the controls are looked up by object name. Button12 to Button46
// have no member and get only their entry in Widgets.
void TForm1::FindControls()
{
    FindMember(Panel1, this, "Panel1");
    FindMember(Label1, this, "Label1");
    FindMember(Button1, this, "Button1");
    FindMember(Edit1, this, "Edit1");
    FindMember(Edit2, this, "Edit2");
    FindMember(Edit3, this, "Edit3");
    FindMember(Edit4, this, "Edit4");
    FindMember(Edit5, this, "Edit5");
    FindMember(Edit6, this, "Edit6");
    FindMember(Edit7, this, "Edit7");
    FindMember(Panel2, this, "Panel2");
    FindMember(Label2, this, "Label2");
    FindMember(Edit8, this, "Edit8");
    FindMember(Edit9, this, "Edit9");
    FindMember(Edit10, this, "Edit10");
    FindMember(Edit11, this, "Edit11");
    FindMember(Edit12, this, "Edit12");
    FindMember(Edit13, this, "Edit13");
    FindMember(Edit14, this, "Edit14");
    FindMember(Label3, this, "Label3");
    FindMember(Label4, this, "Label4");
    FindMember(Label5, this, "Label5");
    FindMember(Label6, this, "Label6");
    FindMember(Label7, this, "Label7");
    FindMember(Label8, this, "Label8");
    FindMember(Label9, this, "Label9");
    FindMember(Button2, this, "Button2");
    FindMember(Button3, this, "Button3");
    FindMember(CheckBox1, this, "CheckBox1");
    FindMember(CheckBox2, this, "CheckBox2");
    FindMember(Panel3, this, "Panel3");
    FindMember(Label10, this, "Label10");
    FindMember(console, this, "console");
    FindMember(Button4, this, "Button4");
    FindMember(Button5, this, "Button5");
    FindMember(Button6, this, "Button6");
    FindMember(Button7, this, "Button7");
    FindMember(Button8, this, "Button8");
    FindMember(Button9, this, "Button9");
    FindMember(Button10, this, "Button10");
    FindMember(Button11, this, "Button11");
    FindMember(Panel4, this, "Panel4");
    FindMember(Label12, this, "Label12");
    FindMember(CheckBox3, this, "CheckBox3");
    FindMember(CheckBox4, this, "CheckBox4");
    FindMember(CheckBox5, this, "CheckBox5");
    FindMember(Image1, this, "Image1");
    // One entry per table row, so that IndexOf on the table also gives the position here; skipping
    // the dialog's row instead of storing nullptr would shift the controls after it. The leading
    // :: picks the free lookup template, not the member ControlNamed, which reads this list.
    for (const TControl &control : Layout::Form1Controls)
        Widgets.push_back(control.Kind == TControlKind::OpenDialog ? nullptr
                                                                   : ::ControlNamed<QWidget>(this, control.Name));
}

void TForm1::FormCreate()
{
    // Set before Behaviour runs, as its FormCreate may open the dialog at once. TPromptFirst asks
    // its early prompt with the same setting.
    OpenDialog1->CreatePrompt = true;
    Behaviour.FormCreate();
}

namespace {

// The control named `name` in Form1's table, found while compiling.
consteval const TControl &Form1Control(std::string_view name)
{
    // An index outside the table makes at() throw, which in a consteval function is a compile
    // error, not a failure at run time.
    return Layout::Form1Controls.at(IndexOf(Layout::Form1Controls, name));
}

// The handler of each button of the table.
using THandler = void (TForm1::*)();
// clang-format off
constexpr std::pair<std::string_view, THandler> Handlers[] = {
    {"Button1", &TForm1::Button1Click},
    {"Button2", &TForm1::Button2Click},
    {"Button3", &TForm1::Button3Click},
    {"Button4", &TForm1::Button4Click},
    {"Button5", &TForm1::Button5Click},
    {"Button6", &TForm1::Button6Click},
    {"Button7", &TForm1::Button7Click},
    {"Button8", &TForm1::Button8Click},
    {"Button9", &TForm1::Button9Click},
    {"Button10", &TForm1::Button10Click},
    {"Button11", &TForm1::Button11Click},
    {"Button12", &TForm1::Button12Click},
    {"Button13", &TForm1::Button13Click},
    {"Button14", &TForm1::Button14Click},
    {"Button15", &TForm1::Button15Click},
    {"Button16", &TForm1::Button16Click},
    {"Button17", &TForm1::Button17Click},
    {"Button18", &TForm1::Button18Click},
    {"Button19", &TForm1::Button19Click},
    {"Button20", &TForm1::Button20Click},
    {"Button21", &TForm1::Button21Click},
    {"Button22", &TForm1::Button22Click},
    {"Button23", &TForm1::Button23Click},
    {"Button24", &TForm1::Button24Click},
    {"Button25", &TForm1::Button25Click},
    {"Button26", &TForm1::Button26Click},
    {"Button27", &TForm1::Button27Click},
    {"Button28", &TForm1::Button28Click},
    {"Button29", &TForm1::Button29Click},
    {"Button30", &TForm1::Button30Click},
    {"Button31", &TForm1::Button31Click},
    {"Button32", &TForm1::Button32Click},
    {"Button33", &TForm1::Button33Click},
    {"Button34", &TForm1::Button34Click},
    {"Button35", &TForm1::Button35Click},
    {"Button36", &TForm1::Button36Click},
    {"Button37", &TForm1::Button37Click},
    {"Button38", &TForm1::Button38Click},
    {"Button39", &TForm1::Button39Click},
    {"Button40", &TForm1::Button40Click},
    {"Button41", &TForm1::Button41Click},
    {"Button42", &TForm1::Button42Click},
    {"Button43", &TForm1::Button43Click},
    {"Button44", &TForm1::Button44Click},
    {"Button45", &TForm1::Button45Click},
    {"Button46", &TForm1::Button46Click},
};
// clang-format on

} // namespace

// Matches the whole name, so "Button1" is not taken for "Button12". For Button12 the connection
// leads to Button12Click, which passes the table row of that name to Behaviour.Clicked.
void TForm1::ConnectHandler(QPushButton *button, const TControl &control)
{
    for (const auto &[name, handler] : Handlers)
        if (name == control.Name) {
            // With this window as the receiver, Qt drops the connection when either the button or
            // the window is destroyed.
            connect(button, &QPushButton::clicked, this, handler);
            return;
        }
    // A button added to the table without an entry in Handlers is reported while the window is
    // built, instead of doing nothing when clicked.
    throw std::logic_error("no handler for " + std::string(control.Name));
}

// Each handler runs the command of its button in the table.
void TForm1::Button1Click() { Behaviour.Clicked(Form1Control("Button1")); }
void TForm1::Button2Click() { Behaviour.Clicked(Form1Control("Button2")); }
void TForm1::Button3Click() { Behaviour.Clicked(Form1Control("Button3")); }
void TForm1::Button4Click() { Behaviour.Clicked(Form1Control("Button4")); }
void TForm1::Button5Click() { Behaviour.Clicked(Form1Control("Button5")); }
void TForm1::Button6Click() { Behaviour.Clicked(Form1Control("Button6")); }
void TForm1::Button7Click() { Behaviour.Clicked(Form1Control("Button7")); }
void TForm1::Button8Click() { Behaviour.Clicked(Form1Control("Button8")); }
void TForm1::Button9Click() { Behaviour.Clicked(Form1Control("Button9")); }
void TForm1::Button10Click() { Behaviour.Clicked(Form1Control("Button10")); }
void TForm1::Button11Click() { Behaviour.Clicked(Form1Control("Button11")); }
// From here to Button46 the buttons have no member pointer; the handlers need none, since they
// pass on the table row and not the widget.
void TForm1::Button12Click() { Behaviour.Clicked(Form1Control("Button12")); }
void TForm1::Button13Click() { Behaviour.Clicked(Form1Control("Button13")); }
void TForm1::Button14Click() { Behaviour.Clicked(Form1Control("Button14")); }
void TForm1::Button15Click() { Behaviour.Clicked(Form1Control("Button15")); }
void TForm1::Button16Click() { Behaviour.Clicked(Form1Control("Button16")); }
void TForm1::Button17Click() { Behaviour.Clicked(Form1Control("Button17")); }
void TForm1::Button18Click() { Behaviour.Clicked(Form1Control("Button18")); }
void TForm1::Button19Click() { Behaviour.Clicked(Form1Control("Button19")); }
void TForm1::Button20Click() { Behaviour.Clicked(Form1Control("Button20")); }
void TForm1::Button21Click() { Behaviour.Clicked(Form1Control("Button21")); }
void TForm1::Button22Click() { Behaviour.Clicked(Form1Control("Button22")); }
void TForm1::Button23Click() { Behaviour.Clicked(Form1Control("Button23")); }
void TForm1::Button24Click() { Behaviour.Clicked(Form1Control("Button24")); }
void TForm1::Button25Click() { Behaviour.Clicked(Form1Control("Button25")); }
void TForm1::Button26Click() { Behaviour.Clicked(Form1Control("Button26")); }
void TForm1::Button27Click() { Behaviour.Clicked(Form1Control("Button27")); }
void TForm1::Button28Click() { Behaviour.Clicked(Form1Control("Button28")); }
void TForm1::Button29Click() { Behaviour.Clicked(Form1Control("Button29")); }
void TForm1::Button30Click() { Behaviour.Clicked(Form1Control("Button30")); }
void TForm1::Button31Click() { Behaviour.Clicked(Form1Control("Button31")); }
void TForm1::Button32Click() { Behaviour.Clicked(Form1Control("Button32")); }
void TForm1::Button33Click() { Behaviour.Clicked(Form1Control("Button33")); }
void TForm1::Button34Click() { Behaviour.Clicked(Form1Control("Button34")); }
void TForm1::Button35Click() { Behaviour.Clicked(Form1Control("Button35")); }
void TForm1::Button36Click() { Behaviour.Clicked(Form1Control("Button36")); }
void TForm1::Button37Click() { Behaviour.Clicked(Form1Control("Button37")); }
void TForm1::Button38Click() { Behaviour.Clicked(Form1Control("Button38")); }
void TForm1::Button39Click() { Behaviour.Clicked(Form1Control("Button39")); }
void TForm1::Button40Click() { Behaviour.Clicked(Form1Control("Button40")); }
void TForm1::Button41Click() { Behaviour.Clicked(Form1Control("Button41")); }
void TForm1::Button42Click() { Behaviour.Clicked(Form1Control("Button42")); }
void TForm1::Button43Click() { Behaviour.Clicked(Form1Control("Button43")); }
void TForm1::Button44Click() { Behaviour.Clicked(Form1Control("Button44")); }
void TForm1::Button45Click() { Behaviour.Clicked(Form1Control("Button45")); }
void TForm1::Button46Click() { Behaviour.Clicked(Form1Control("Button46")); }

// Turns a table name into its widget by position, without searching Qt's object tree. An unknown
// name and the file dialog, whose entry is nullptr, both throw, so callers never get a null
// pointer.
QWidget *TForm1::ControlNamed(std::string_view control) const
{
    const std::size_t index = IndexOf(Layout::Form1Controls, control);
    if (index >= Widgets.size() || Widgets[index] == nullptr)
        throw std::logic_error("no control named " + std::string(control));
    return Widgets[index];
}

// The name must be that of a line edit: the cast is not checked. Text is composed on the way out,
// so "e" followed by a combining acute comes back as one byte.
std::string TForm1::Text(std::string_view control) const
{
    return ToWindows1252(static_cast<QLineEdit *>(ControlNamed(control))->text());
}

// Like Text, for line edits only. The part named by `shown` matters when the text is wider than
// the field; any value but End shows it from the start.
void TForm1::SetText(std::string_view control, const std::string &text, TShownPart shown)
{
    auto *field = static_cast<QLineEdit *>(ControlNamed(control));
    if (shown == TShownPart::End)
        ShowToEnd(field, FromWindows1252(text));
    else
        ShowFromStart(field, FromWindows1252(text));
}

// The name must be that of a check box, as the cast is unchecked.
bool TForm1::Ticked(std::string_view control) const
{
    return static_cast<QCheckBox *>(ControlNamed(control))->isChecked();
}

// The leading :: is needed, because the member's name hides the free function; without it the call
// would not compile.
void TForm1::AnnounceStatus()
{
    ::AnnounceStatus(console);
}

// The offered path is decoded from the file system's encoding, not from Windows-1252, so that a
// name the code page cannot hold still reaches the dialog whole. A cancelled dialog gives nullopt.
std::optional<TChosenFile> TForm1::RunFileDialog(const std::string &title, const TChosenFile &offered)
{
    OpenDialog1->Title = FromWindows1252(title);
    // At start-up the window is not shown yet; the dialog then stands alone.
    const std::optional<QString> chosen =
        OpenDialog1->Execute(isVisible() ? this : nullptr, QFile::decodeName(offered.Path.c_str()));
    if (!chosen)
        return std::nullopt;
    // The same choice in two forms: the bytes that open the file, and a Windows-1252 text that may
    // lose characters and so must not be used as a path.
    return TChosenFile{QFile::encodeName(*chosen).toStdString(),
                       ToWindows1252(QDir::toNativeSeparators(*chosen))};
}

// Only converts the texts; the answer is that of Dialogs, whichever implementation the window was
// given.
bool TForm1::AskOkCancel(const std::string &caption, const std::string &text)
{
    return Dialogs.AskOkCancel(FromWindows1252(caption), FromWindows1252(text));
}

// Passes the window's own Dialogs, so errors go through the same boxes as its questions.
void TForm1::ShowError(const TErrorReport &error)
{
    ::ShowError(Dialogs, error);
}

// The About box is made after this window, so a request that comes before then does nothing.
void TForm1::ShowAboutBox()
{
    if (AboutBox != nullptr)
        AboutBox->ShowInFront();
}

// The window object outlives this call: RunEventLoop deletes it once the event loop has ended, so
// a handler still running on it can finish.
void TForm1::CloseWindow()
{
    close();
}

// Qt stacks override cursors, so each call with true needs one with false; a missing one would
// leave the wait pointer on.
void TForm1::ShowBusyPointer(bool busy)
{
    // No event is handled while a call on the file runs, so nothing repaints;
    // the pointer is the display server's to draw, and the change of shape
    // goes out at once (see docs/RELIABILITY.md, "A file system that hangs").
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Setting the size back causes another resize event, but that one carries ClientSize and starts no
// timer, so the correction does not repeat itself.
void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Maximizing only shows more of the black background; any other size, as
    // from a dragged border, is undone. The check waits a moment because a
    // window manager may report the new size before the maximized state.
    if (event->size() != ClientSize) {
        // The timer is bound to this window, so it does not fire after the window is destroyed.
        QTimer::singleShot(100, this, [this] {
            // State and size are read afresh after the 100 ms: a window that has since been
            // maximized, or is already back at ClientSize, is left alone.
            if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != ClientSize)
                resize(ClientSize);
        });
    }
}
