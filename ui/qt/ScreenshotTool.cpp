// Renders the main window, with a short line composed, into a PNG file;
// with --dark, as under a dark desktop theme; with --about, the About box
// over it, as it opens, nothing focused.
// Usage: strumo_screenshot [--dark | --about] <output.png>

#include "ui/qt/Controls.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/PinnedColours.h"
#include "ui/qt/StartUp.h"
#include "ui/qt/Unit1.h"
#include "ui/qt/Unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// The start-up file dialog cancelled: the window as a first run without a file.
class TNoFileDialogs final : public TDialogs {
public:
    std::optional<QString> OpenFile(QWidget *, const QString &, bool, const QString &) override { return {}; }
    bool AskOkCancel(const QString &caption, const QString &text) override
    {
        return SystemDialogs().AskOkCancel(caption, text);
    }
    void ShowError(const QString &text) override { SystemDialogs().ShowError(text); }
};

} // namespace

int main(int argc, char *argv[])
{
    TQtArguments qtArguments(argc, argv);
    QApplication application(qtArguments.Count, qtArguments.Values);
    const bool dark = argc == 3 && std::strcmp(argv[1], "--dark") == 0;
    const bool about = argc == 3 && std::strcmp(argv[1], "--about") == 0;
    if (argc != (dark || about ? 3 : 2)) {
        std::fprintf(stderr, "usage: %s [--dark | --about] <output.png>\n", argv[0]);
        return 2;
    }
    PrepareApplication();
    if (dark)
        QApplication::setPalette(DarkDesktopPalette());

    TNoFileDialogs dialogs;
    CreateWindows(dialogs);

    // A few columns: Am with its name, a blank, an arpeggio of G, a bar.
    ControlNamed<QPushButton>(Form1, "Button19")->click();
    Form1->Button2->click();
    Form1->Button3->click();
    Form1->CheckBox5->setChecked(true);
    ControlNamed<QPushButton>(Form1, "Button18")->click();
    Form1->Button2->click();
    Form1->Button8->click();
    Form1->CheckBox5->setChecked(false);
    ControlNamed<QPushButton>(Form1, "Button14")->click();

    const QString target = QString::fromLocal8Bit(argv[argc - 1]);
    int result = 1;
    if (about)
        Form1->Button7->click();
    QTimer::singleShot(500, [&result, &target, about] {
        QWidget *window = about ? static_cast<QWidget *>(AboutBox) : Form1;
        if (QWidget *focused = window->focusWidget())
            focused->clearFocus();
        result = window->grab().save(target) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    delete Form1;
    return result;
}
