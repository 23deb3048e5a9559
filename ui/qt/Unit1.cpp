#include "ui/qt/Unit1.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Guard.h"
#include "ui/qt/PinnedColours.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"
#include "ui/layout/Commands.h"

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

TForm1 *Form1 = nullptr;

namespace {

constexpr QSize ClientSize(Layout::Form1Window.ClientWidth, Layout::Form1Window.ClientHeight);

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    SetUpWindow(this, Layout::Form1Window);
    BuildControls(this, Layout::Form1Controls);
    FindControls();
    DescribeMainWindow(this);
    PinTextColours(this);
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FindControls()
{
    const auto find = [this]<class T>(T *&member, std::string_view name) { member = ControlNamed<T>(this, name); };
    find(Panel1, "Panel1");
    find(Label1, "Label1");
    find(Button1, "Button1");
    find(Edit1, "Edit1");
    find(Edit2, "Edit2");
    find(Edit3, "Edit3");
    find(Edit4, "Edit4");
    find(Edit5, "Edit5");
    find(Edit6, "Edit6");
    find(Edit7, "Edit7");
    find(Panel2, "Panel2");
    find(Label2, "Label2");
    find(Edit8, "Edit8");
    find(Edit9, "Edit9");
    find(Edit10, "Edit10");
    find(Edit11, "Edit11");
    find(Edit12, "Edit12");
    find(Edit13, "Edit13");
    find(Edit14, "Edit14");
    find(Label3, "Label3");
    find(Label4, "Label4");
    find(Label5, "Label5");
    find(Label6, "Label6");
    find(Label7, "Label7");
    find(Label8, "Label8");
    find(Label9, "Label9");
    find(OpenDialog1, "OpenDialog1");
    find(Button2, "Button2");
    find(Button3, "Button3");
    find(CheckBox1, "CheckBox1");
    find(CheckBox2, "CheckBox2");
    find(Panel3, "Panel3");
    find(Label10, "Label10");
    find(console, "console");
    find(Button4, "Button4");
    find(Button5, "Button5");
    find(Button6, "Button6");
    find(Button7, "Button7");
    find(Button8, "Button8");
    find(Button9, "Button9");
    find(Button10, "Button10");
    find(Button11, "Button11");
    find(Panel4, "Panel4");
    find(Label12, "Label12");
    find(CheckBox3, "CheckBox3");
    find(CheckBox4, "CheckBox4");
    find(CheckBox5, "CheckBox5");
    find(Image1, "Image1");
    for (std::size_t i = 0; i < OptionBoxes.size(); ++i)
        OptionBoxes[i] = ControlNamed<QCheckBox>(this, Layout::OptionBoxes[i].Box);
}

void TForm1::FormCreate()
{
    // The editor starts fresh: LineLimit 80, LineWidth 0, no file open.
    OpenDialog1->CreatePrompt = true;
    Editor.Editing.ClearLine();
    RunGuarded([this] { Editor.Output.ChooseOutputFile(); });
}

void TForm1::RunCommandOf(std::string_view handler)
{
    const std::string_view name = handler.substr(0, handler.rfind("Click"));
    const TControl *row = FindControl(Layout::Form1Controls, name);
    if (row == nullptr)
        throw std::logic_error("no control for " + std::string(handler));
    RunGuarded([this, row] {
        if (!RunCommand(*row, Editor) && row->Command == TCommand::ShowAboutBox && AboutBox != nullptr)
            AboutBox->ShowInFront();
    });
}

// Each handler runs the command of the row its own name gives.
void TForm1::Button1Click() { RunCommandOf(__func__); }
void TForm1::Button2Click() { RunCommandOf(__func__); }
void TForm1::Button3Click() { RunCommandOf(__func__); }
void TForm1::Button4Click() { RunCommandOf(__func__); }
void TForm1::Button5Click() { RunCommandOf(__func__); }
void TForm1::Button6Click() { RunCommandOf(__func__); }
void TForm1::Button7Click() { RunCommandOf(__func__); }
void TForm1::Button8Click() { RunCommandOf(__func__); }
void TForm1::Button9Click() { RunCommandOf(__func__); }
void TForm1::Button10Click() { RunCommandOf(__func__); }
void TForm1::Button11Click() { RunCommandOf(__func__); }
void TForm1::Button12Click() { RunCommandOf(__func__); }
void TForm1::Button13Click() { RunCommandOf(__func__); }
void TForm1::Button14Click() { RunCommandOf(__func__); }
void TForm1::Button15Click() { RunCommandOf(__func__); }
void TForm1::Button16Click() { RunCommandOf(__func__); }
void TForm1::Button17Click() { RunCommandOf(__func__); }
void TForm1::Button18Click() { RunCommandOf(__func__); }
void TForm1::Button19Click() { RunCommandOf(__func__); }
void TForm1::Button20Click() { RunCommandOf(__func__); }
void TForm1::Button21Click() { RunCommandOf(__func__); }
void TForm1::Button22Click() { RunCommandOf(__func__); }
void TForm1::Button23Click() { RunCommandOf(__func__); }
void TForm1::Button24Click() { RunCommandOf(__func__); }
void TForm1::Button25Click() { RunCommandOf(__func__); }
void TForm1::Button26Click() { RunCommandOf(__func__); }
void TForm1::Button27Click() { RunCommandOf(__func__); }
void TForm1::Button28Click() { RunCommandOf(__func__); }
void TForm1::Button29Click() { RunCommandOf(__func__); }
void TForm1::Button30Click() { RunCommandOf(__func__); }
void TForm1::Button31Click() { RunCommandOf(__func__); }
void TForm1::Button32Click() { RunCommandOf(__func__); }
void TForm1::Button33Click() { RunCommandOf(__func__); }
void TForm1::Button34Click() { RunCommandOf(__func__); }
void TForm1::Button35Click() { RunCommandOf(__func__); }
void TForm1::Button36Click() { RunCommandOf(__func__); }
void TForm1::Button37Click() { RunCommandOf(__func__); }
void TForm1::Button38Click() { RunCommandOf(__func__); }
void TForm1::Button39Click() { RunCommandOf(__func__); }
void TForm1::Button40Click() { RunCommandOf(__func__); }
void TForm1::Button41Click() { RunCommandOf(__func__); }
void TForm1::Button42Click() { RunCommandOf(__func__); }
void TForm1::Button43Click() { RunCommandOf(__func__); }
void TForm1::Button44Click() { RunCommandOf(__func__); }
void TForm1::Button45Click() { RunCommandOf(__func__); }
void TForm1::Button46Click() { RunCommandOf(__func__); }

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
    return OptionBoxes.at(static_cast<std::size_t>(option))->isChecked();
}

void TForm1::SetConsoleText(const std::string &text)
{
    ShowToEnd(console, FromWindows1252(text));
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

void TForm1::ShowFileError(const TFileError &error)
{
    ::ShowFileError(error);
}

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
        QTimer::singleShot(100, this, [this] {
            if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != ClientSize)
                resize(ClientSize);
        });
    }
}
