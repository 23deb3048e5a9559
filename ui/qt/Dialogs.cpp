#include "ui/qt/Dialogs.h"

#include "output/FileSystem.h"
#include "ui/qt/Centring.h"
#include "ui/qt/Controls.h"
#include "ui/qt/FileDialogFit.h"
#include "ui/qt/FrenchLocale.h"
#include "ui/qt/TextCodec.h"
#include "ui/layout/ControlAccess.h"
#include "ui/layout/Texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>

namespace {

QString Words(TWindowText text, const std::string &path = {})
{
    return FromWindows1252(WordsOf(text, path));
}

// True when the system cannot hold the last part of `path` as a file name,
// which it is too long for.
bool NameTooLong(const QString &path)
{
    return RealFileSystem().BadName(QFile::encodeName(path).toStdString());
}

// "Oui" / "Non" question over the file dialog; true only for "Oui".
bool AskToCreate(QWidget *parent, const QString &caption, const QString &path);

// The create prompt: Qt 6.4's own dialog takes a missing name without asking.
// The name typed is the file, exactly: Qt's own reading takes quoted text for
// a list of names ("a" "b"), and would open the title Song "live".txt as live.
class TCreatePromptDialog : public QFileDialog {
public:
    TCreatePromptDialog(QWidget *parent, const QString &title, bool createPrompt)
        : QFileDialog(parent, title), CreatePrompt(createPrompt)
    {
    }

    // The path accepted from the name field; empty when Qt's own accept chose.
    QString Chosen;

    void accept() override
    {
        auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString chosen = field != nullptr ? TypedPath(field->text()) : QString();
        if (chosen.isEmpty()) {
            QFileDialog::accept(); // nothing typed: the list's selection, as Qt has it
            return;
        }
        if (QFileInfo(chosen).isDir()) {
            setDirectory(chosen);
            field->clear();
            return;
        }
        // Qt 6.4's own accept() silently ignores a name the file system cannot
        // hold; handing it on makes the opening say "Nom de fichier incorrect."
        if (CreatePrompt && !NameTooLong(chosen) && !QFileInfo::exists(chosen) &&
            !AskToCreate(this, windowTitle(), chosen))
            return;
        Chosen = chosen;
        QDialog::accept();
    }

private:
    // The full path of the name typed, taken as it stands: quotes, spaces at
    // either end and leading dashes included. A leading ~ is the home folder
    // unless the folder shown holds a file of that name, as in Qt.
    QString TypedPath(const QString &typed) const
    {
        if (typed.isEmpty())
            return {};
        const QString folder = directory().absolutePath();
        const QString inFolder = folder.endsWith(QLatin1Char('/')) ? folder + typed : folder + QLatin1Char('/') + typed;
        if (QDir::isAbsolutePath(typed))
            return typed;
        const bool home = typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"));
        if (home && !QFileInfo::exists(inFolder))
            return QDir::homePath() + typed.mid(1);
        return inFolder;
    }

    bool CreatePrompt;
};

// Keeps "OK" left of "Annuler" whatever order the desktop prefers.
class TLeftToRightButtons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A message box that centres itself on the screen, not on a parent.
class TScreenCentredBox : public QMessageBox {
protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // settles the box's size first
        CentreOnScreen(this);
    }
};

// Both questions look alike: the question icon, the caption, and the
// affirmative button on the left whatever the desktop's order.
void SetUpQuestion(QMessageBox &box, QStyle &buttonStyle, const QString &name, const QString &caption,
                   const QString &text)
{
    box.setObjectName(name);
    if (auto *buttons = box.findChild<QDialogButtonBox *>())
        buttons->setStyle(&buttonStyle);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(caption);
    box.setText(text);
}

bool AskToCreate(QWidget *parent, const QString &caption, const QString &path)
{
    // Built by hand: QMessageBox::question has no default button, and a GTK
    // desktop lays it out "Non | Oui" with the focus on "Non", so Enter said no.
    TLeftToRightButtons style;
    QMessageBox box(parent);
    // The path goes in as Qt holds it: Windows-1252 has no room for every name.
    SetUpQuestion(box, style, QStringLiteral("CreatePrompt"), caption,
                  Words(TWindowText::CreatePrompt, "%1").arg(QDir::toNativeSeparators(path)));
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    QPushButton *no = box.addButton(QMessageBox::No);
    yes->setText(Words(TWindowText::Yes));
    no->setText(Words(TWindowText::No));
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

class TSystemDialogs final : public TDialogs {
public:
    std::optional<QString> OpenFile(QWidget *parent, const QString &title, bool createPrompt,
                                    const QString &offered) override
    {
        TCreatePromptDialog dialog(parent, title, createPrompt);
        dialog.setObjectName(QStringLiteral("OpenDialog1"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        ShowFileDetailsInFrench(dialog);
        FitToItsTexts(dialog);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!offered.isEmpty())
            dialog.selectFile(offered);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Chosen.isEmpty() ? dialog.selectedFiles().value(0) : dialog.Chosen;
    }

    bool AskOkCancel(const QString &caption, const QString &text) override
    {
        TLeftToRightButtons style;
        TScreenCentredBox box;
        SetUpQuestion(box, style, QStringLiteral("ConfirmBox"), caption, text);
        QPushButton *ok = box.addButton(Words(TWindowText::Ok), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(Words(TWindowText::Cancel), QMessageBox::RejectRole);
        ok->setObjectName(QStringLiteral("OK"));
        cancel->setObjectName(QStringLiteral("Annuler"));
        box.setDefaultButton(ok);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == ok;
    }

    void ShowError(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, FromWindows1252(std::string(ApplicationTitle)), text,
                        QMessageBox::Ok);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.button(QMessageBox::Ok)->setText(Words(TWindowText::Ok));
        box.exec();
    }
};

} // namespace

TDialogs &SystemDialogs()
{
    static TSystemDialogs dialogs;
    return dialogs;
}

TOpenDialog::TOpenDialog(TDialogs &dialogs, QObject *parent) : QObject(parent), Dialogs(dialogs) {}

std::optional<QString> TOpenDialog::Execute(QWidget *parent, const QString &offered)
{
    return Dialogs.OpenFile(parent, Title, CreatePrompt, offered);
}
