// Renders the main window, with a short line composed, into a PNG file.
// Usage: strumo_screenshot <output.png>

#include "ui/Dialogs.h"
#include "ui/StartUp.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    TQtArguments qtArguments(argc, argv);
    QApplication application(qtArguments.Count, qtArguments.Values);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    PrepareApplication();

    TOpenDialog::SetNextCancel();
    CreateWindows();

    // A few columns: Am with its name, a blank, an arpeggio of G, a bar.
    Form1->Button19->click();
    Form1->Button2->click();
    Form1->Button3->click();
    Form1->CheckBox5->setChecked(true);
    Form1->Button18->click();
    Form1->Button2->click();
    Form1->Button8->click();
    Form1->CheckBox5->setChecked(false);
    Form1->Button14->click();

    const QString target = QString::fromLocal8Bit(argv[1]);
    int result = 1;
    QTimer::singleShot(500, [&result, &target] {
        result = Form1->grab().save(target) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    delete Form1;
    return result;
}
