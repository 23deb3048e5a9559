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
    FindMember(OpenDialog1, this, "OpenDialog1");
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
