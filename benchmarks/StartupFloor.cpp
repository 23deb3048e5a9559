// The floor Strumo's start-up is measured against: a bare Qt program that
// shows the same first window, Qt's own non-native file dialog with its
// French texts, and once it is answered a plain window holding as many plain
// buttons as Strumo's main window has controls. Nothing of Strumo's.
#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTranslator french;
    if (french.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&french);

    {
        QFileDialog dialog(nullptr, QStringLiteral("Selectionne le fichier où mettre les tablatures"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.exec();
    }

    constexpr int ControlCount = 83;
    QWidget window;
    window.resize(700, 500);
    for (int i = 0; i < ControlCount; ++i)
        (new QPushButton(QStringLiteral("A"), &window))->move(8 * (i % 80), 24 * (i / 80));
    window.show();
    return QApplication::exec();
}
