#pragma once

#include "output/Editor.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/Look.h"
#include "ui/layout/MainWindowLayout.h"

#include <QWidget>

#include <array>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The main window. It only shows the editing state and hands every click to
// the one TEditor of this unit; the core reaches the controls back through
// TEditorView, with all text crossing in Windows-1252.
class TForm1 : public QWidget, public TEditorView {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    TPanel *Panel1;
    QLabel *Label1;
    QPushButton *Button1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    TPanel *Panel2;
    QLabel *Label2;
    QLineEdit *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14;
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    TOpenDialog *OpenDialog1;
    QPushButton *Button2, *Button3;
    QCheckBox *CheckBox1, *CheckBox2;
    TPanel *Panel3;
    QLabel *Label10;
    QLineEdit *console;
    QPushButton *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10;
    QPushButton *Button11;
    TPanel *Panel4;
    QLabel *Label12;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4; // the palette's buttons, Button12 to Button46, are found by name
    QLabel *Image1;
    QCheckBox *CheckBox5;

public Q_SLOTS:
    // A click on ButtonN runs ButtonNClick, which runs that button's command.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Button23Click();
    void Button24Click();
    void Button25Click();
    void Button26Click();
    void Button27Click();
    void Button28Click();
    void Button29Click();
    void Button30Click();
    void Button31Click();
    void Button32Click();
    void Button33Click();
    void Button34Click();
    void Button35Click();
    void Button36Click();
    void Button37Click();
    void Button38Click();
    void Button39Click();
    void Button40Click();
    void Button41Click();
    void Button42Click();
    void Button43Click();
    void Button44Click();
    void Button45Click();
    void Button46Click();

public:
    // TEditorView
    std::string LineViewText(int row) const override;
    void SetLineViewText(int row, const std::string &text) override;
    std::string EditZoneText(int row) const override;
    void SetEditZoneText(int row, const std::string &text) override;
    bool OptionTicked(TOption option) const override;
    void SetConsoleText(const std::string &text) override;
    std::optional<TChosenFile> RunOpenDialog() override;
    bool AskOkCancel(const std::string &caption, const std::string &text) override;
    void CloseMainWindow() override;
    void ShowFileError(const TFileError &error) override;
    void ShowBusy(bool busy) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fills the member pointers with the built controls.
    void FindControls();
    // Runs the command of the button whose handler is `handler` ("Button12Click").
    void RunCommandOf(std::string_view handler);
    std::array<QLineEdit *, RowCount> LineView() const;
    std::array<QLineEdit *, RowCount> EditZone() const;

    // The check box of each option, in the order of TOption.
    std::array<QCheckBox *, std::size(Layout::OptionBoxes)> OptionBoxes{};

    // The editing and file state of this window: the pending line and the
    // output file. Every handler works on it and nothing else.
    TEditor Editor{*this};
};

extern TForm1 *Form1;
