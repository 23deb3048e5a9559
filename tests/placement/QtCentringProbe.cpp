// Opens, over the main window as the program shows it, "Confirmation" or
// the About box the given number of times, one after the other; each About
// box is made afresh, so that each showing is a first one. Every box waits
// for its answer from outside: centring-test.sh answers it through X.
// Usage: qt_centring_probe confirmation|about SHOWINGS
#include "tests/ui/UiTestSupport.h"
#include "tests/oracle/TextsOracle.h"

#include <QEventLoop>

#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    TQtArguments qtArguments(argc, argv);
    QApplication application(qtArguments.Count, qtArguments.Values);
    PrepareApplication();
    if (argc != 3)
        return 2;
    const bool about = std::strcmp(argv[1], "about") == 0;
    const int showings = std::atoi(argv[2]);

    const std::unique_ptr<TForm1> form = StartWithoutFile();
    form->show();
    for (int i = 0; i < showings && !about; ++i)
        SystemDialogs().AskOkCancel(QString::fromUtf8(TextsOracle::ConfirmCaption),
                                    QString::fromUtf8(TextsOracle::ConfirmClose));
    for (int i = 0; i < showings && about; ++i) {
        auto *box = new TAboutBox(form.get());
        QEventLoop untilClosed;
        QObject::connect(box, &QDialog::finished, &untilClosed, &QEventLoop::quit);
        box->ShowInFront();
        untilClosed.exec();
        delete box;
    }
    return 0;
}
