#pragma once

#include "ui/qt/Dialogs.h"
#include "ui/qt/Look.h"
#include "ui/layout/MainWindowBehaviour.h"

#include <QWidget>

#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The main window: its Qt controls, built from the table, under the window's
// behaviour (TMainWindowBehaviour), which it reaches them for by name through
// TControlAccess, all text crossing in Windows-1252. Each button's click runs
// its handler, connected where the button is built.
class TForm1 : public QWidget, public TControlAccess {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr, TDialogs &dialogs = SystemDialogs(),
                    TFileSystem &files = RealFileSystem());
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

    // TControlAccess
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string &text, TShownPart shown) override;
    bool Ticked(std::string_view control) const override;
    void AnnounceStatus() override;
    bool AskOkCancel(const std::string &caption, const std::string &text) override;
    void ShowError(const TErrorReport &error) override;
    void ShowAboutBox() override;
    std::optional<TChosenFile> RunFileDialog(const std::string &title, const TChosenFile &offered) override;
    void ShowBusyPointer(bool busy) override;
    void CloseWindow() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fills the member pointers with the built controls.
    void FindControls();
    // Has a click on `button` run the handler its control names.
    void ConnectHandler(QPushButton *button, const TControl &control);
    QWidget *ControlNamed(std::string_view control) const;

    TDialogs &Dialogs;
    std::vector<QWidget *> Widgets; // in the table's order; nullptr for the dialog

    // What the window does: the pending line, the output file, every command.
    TMainWindowBehaviour Behaviour;
};

extern TForm1 *Form1;
