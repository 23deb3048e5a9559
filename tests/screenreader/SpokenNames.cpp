// Prints what a screen reader must say in the main window, read from the
// program's own accessibility interfaces, one tab-separated line each:
//   title   <window title>
//   prompt  <title of the output file's prompt, the start-up's and Fichier de sortie's>
//   stop    <object name> <name> <role: button, check or text> <description> <checked or unchecked>
//           for every Tab stop, from the first focused control on
//   group   <object name> <name of the panel the focus enters at that stop>
//   status  <operation> <text console shows after it>
//   confirm <caption> <question> <its OK button> of the confirmation box
//   error   <text of the error box for a full disk>
//   about   <text of a label of the About box>
//   aboutfield <name> <text> of the About box's field
// orca-test.sh compares Orca's speech with this table. Runs offscreen.
#include "output/FileError.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/ui/TestDialogs.h"
#include "ui/qt/StartUp.h"
#include "ui/layout/StartUp.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit1.h"
#include "ui/qt/Unit2.h"
#include "ui/layout/Texts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QString Field(QAccessibleInterface *accessible, QAccessible::Text which)
{
    // A tab or line break would break the table; none is expected.
    return accessible->text(which)
        .replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString RoleWord(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("check");
    case QAccessible::EditableText: return QStringLiteral("text");
    default: return QStringLiteral("other");
    }
}

void PrintStops(QTextStream &out, QWidget *first)
{
    QWidget *control = first;
    const QWidget *panel = nullptr;
    do {
        if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus) && control->window() == first->window()) {
            QAccessibleInterface *group = QAccessible::queryAccessibleInterface(control->parentWidget());
            if (control->parentWidget() != panel && group->role() == QAccessible::Grouping &&
                !group->text(QAccessible::Name).isEmpty())
                out << "group\t" << control->objectName() << '\t' << Field(group, QAccessible::Name) << '\n';
            panel = control->parentWidget();
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            const QString state = accessible->role() == QAccessible::CheckBox
                                      ? (accessible->state().checked ? QStringLiteral("checked")
                                                                     : QStringLiteral("unchecked"))
                                      : QString();
            out << "stop\t" << control->objectName() << '\t' << Field(accessible, QAccessible::Name) << '\t'
                << RoleWord(accessible->role()) << '\t'
                << Field(accessible, QAccessible::Description) << '\t' << state << '\n';
        }
        control = control->nextInFocusChain();
    } while (control != first);
}

} // namespace

int main(int argc, char *argv[])
{
    TQtArguments qtArguments(argc, argv);
    QApplication application(qtArguments.Count, qtArguments.Values);
    PrepareApplication();
    QTemporaryDir folder;
    TestDialogs().SetNextFileName(folder.filePath(QStringLiteral("tablatures.txt")));
    CreateWindows(TestDialogs());
    TestDialogs().SetRecording(true);

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << "title\t" << Form1->windowTitle() << '\n';
    out << "prompt\t" << FromWindows1252(OutputFilePromptTitle()) << '\n';
    PrintStops(out, Form1->Button1);

    Form1->Button9->click(); // "Nouvelle ligne..." with the file open
    out << "status\tnewline\t" << Form1->console->text() << '\n';
    TestDialogs().SetNextAnswer(true);
    TestDialogs().SetNextCancel();
    Form1->Button4->click(); // "Fichier de sortie", the file closed, the dialog cancelled
    out << "status\tnofile\t" << Form1->console->text() << '\n';

    // The statuses the page's Orca test meets that the window above does not show.
    out << "status\topened\t" << TextsOracle::Opened.data() << '\n';
    out << "status\twriting\t" << TextsOracle::WritingToFile.data() << '\n';
    out << "confirm\t" << TextsOracle::ConfirmCaption.data() << '\t' << TextsOracle::ConfirmClose.data() << '\t'
        << TextsOracle::Ok.data() << '\n';
    out << "error\t" << FromWindows1252(WordsOf(TFileError(CodeDiskFull))) << ".\n";
    for (const QLabel *label : {AboutBox->ProductName, AboutBox->Version, AboutBox->Label1, AboutBox->Copyright,
                                AboutBox->Comments, AboutBox->Label2})
        out << "about\t" << label->text() << '\n';
    out << "aboutfield\t" << AboutBox->Edit1->accessibleName() << '\t' << AboutBox->Edit1->text() << '\n';
    out.flush();
    delete Form1;
    return 0;
}
