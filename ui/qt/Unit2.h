#pragma once

#include "ui/layout/AboutBoxBehaviour.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/Look.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The About box: created once, hidden, and shown without being modal, under
// its behaviour (TAboutBoxBehaviour), which reaches it through TAboutBoxAccess.
class TAboutBox : public QDialog, private TAboutBoxAccess {
    Q_OBJECT

public:
    // `dialogs` shows the error box of a refused paste.
    explicit TAboutBox(QWidget *parent = nullptr, TDialogs &dialogs = SystemDialogs());
    ~TAboutBox() override;

    TPanel *Panel1;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright; // the rights notice
    QLabel *Comments;
    QPushButton *OKButton;
    QLabel *Image1;
    QLineEdit *Edit1;
    QLabel *Label1;
    QLabel *Label2;

    void OKButtonClick();

    // Makes the one box visible and brings it to the front; centred on the
    // screen the first time, left where it was afterwards.
    void ShowInFront() { Behaviour.Show(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // TAboutBoxAccess
    void CentreOnScreen() override;
    void ShowWhereItStands() override;
    void Hide() override;
    std::string FocusedControl() const override;
    void GiveFocus(std::string_view control, bool selectAll) override;

    TAboutBoxBehaviour Behaviour{*this};
};

extern TAboutBox *AboutBox;
