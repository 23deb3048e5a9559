#pragma once

#include "ui/qt/Dialogs.h"
#include "ui/qt/Look.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The About box: created once, hidden, and shown without being modal.
class TAboutBox : public QDialog {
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
    void ShowInFront();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

extern TAboutBox *AboutBox;
