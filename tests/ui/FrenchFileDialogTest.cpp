/*
 * Checks the Qt file dialog with French texts installed, by driving a real one over a temporary
 * folder. PrepareApplication runs once before the tests; the first test then reads rows and
 * headers out of the open dialog's model from inside a modal script and compares them after the
 * dialog has closed. The second test calls InstallFrench on an empty folder and captures what
 * reaches standard error. Both depend on real process state: the system locale, the file's size
 * and date, and file descriptor 2.
 */
#include "tests/ui/UiTestSupport.h"

#include "tests/oracle/TextsOracle.h"

#include "ui/qt/FrenchLocale.h"
#include "ui/qt/StartUp.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryFile>
#include <QTreeView>

#include <unistd.h>

// The file dialog speaks French although the tests run under the C locale.
class FrenchFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void listsFolderTypeDateAndSizeInFrench();
    void missingTranslationNamesItsPackage();

private:
    QTemporaryDir Dir;
};

void FrenchFileDialogTest::initTestCase()
{
    // Otherwise this test would prove nothing.
    QVERIFY(QLocale::system().language() != QLocale::French);
    PrepareApplication();
}

void FrenchFileDialogTest::listsFolderTypeDateAndSizeInFrench()
{
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("morceaux")));
    const QString path = Dir.filePath(QStringLiteral("tab.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 1546 bytes are 1546 / 1024 = 1.5098 KiB, which the dialog must show rounded and with a
    // decimal comma, as "1,51 Kio".
    file.write(QByteArray(1546, '-'));
    QVERIFY(file.flush()); // or closing would write, and date the file now
    QVERIFY(file.setFileTime(QDateTime(QDate(2023, 12, 15), QTime(8, 1)), QFileDevice::FileModificationTime));
    file.close();

    TOpenDialog dialog(TestDialogs());

    QStringList folderRow, fileRow, headers;
    // The script is set up before Execute, which returns only once the dialog is closed; the cells
    // are therefore copied out here, while the model still exists.
    TModalScript script({{"QFileDialog", [&](QWidget *box) {
                              auto *view = box->findChild<QTreeView *>(QStringLiteral("treeView"));
                              QVERIFY(view != nullptr);
                              const QAbstractItemModel *files = view->model();
                              // Gives columns 1 to 3 of the named row, so index 0 is the size, 1
                              // the type and 2 the date. A row not listed yet gives an empty list,
                              // whose value() is an empty string, so the wait below can poll it
                              // safely.
                              const auto row = [&](const QString &name) {
                                  QStringList cells;
                                  for (int r = 0; r < files->rowCount(view->rootIndex()); ++r) {
                                      if (files->index(r, 0, view->rootIndex()).data().toString() != name)
                                          continue;
                                      for (int column = 1; column < 4; ++column)
                                          cells.append(files->index(r, column, view->rootIndex()).data().toString());
                                  }
                                  return cells;
                              };
                              // The dialog reads the folder in the background, and
                              // fills in each row's cells as it gets to them.
                              QTRY_VERIFY_WITH_TIMEOUT(!row(QStringLiteral("tab.txt")).value(2).isEmpty() &&
                                                           !row(QStringLiteral("morceaux")).value(1).isEmpty(),
                                                       60000);
                              folderRow = row(QStringLiteral("morceaux"));
                              fileRow = row(QStringLiteral("tab.txt"));
                              for (int column = 0; column < 4; ++column)
                                  headers.append(files->headerData(column, Qt::Horizontal).toString());
                              QTest::keyClick(box, Qt::Key_Escape);
                          }}});
    // Escape ends the dialog without a choice, hence no path although one was offered.
    QCOMPARE(dialog.Execute(nullptr, path), std::nullopt); // offered tab.txt, the real dialog opens in Dir
    QVERIFY(script.Finished());

    // size, type, date modified
    QCOMPARE(folderRow.value(1), QString::fromUtf8(TextsOracle::FolderType));
    QCOMPARE(fileRow, QStringList({QStringLiteral("1,51 Kio"), QStringLiteral("document texte brut"),
                                   QStringLiteral("15/12/2023 08:01")}));
    QCOMPARE(headers, QStringList({QStringLiteral("Nom"), QStringLiteral("Taille"), QStringLiteral("Type"),
                                   QStringLiteral("Dernière modification")}));
}

void FrenchFileDialogTest::missingTranslationNamesItsPackage()
{
    QTemporaryDir empty;
    QTemporaryFile errors;
    QVERIFY(errors.open());
    // Empties the buffer first, so that earlier output does not land in the captured file.
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    // Redirects the descriptor itself, so output is caught whichever stream or library writes it.
    dup2(errors.handle(), STDERR_FILENO);
    const bool loaded = InstallFrench(empty.path());
    std::fflush(stderr);
    // Standard error is restored before the first check, because a failed check returns at once
    // and would leave it redirected.
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);

    QVERIFY(!loaded);
    // The duplicated descriptor shares its offset with the file, so the writing left it at the
    // end.
    errors.seek(0);
    const QString written = QString::fromUtf8(errors.readAll());
    // One newline, and that at the very end, means exactly one complete line.
    QCOMPARE(written.count(QLatin1Char('\n')), 1);
    QVERIFY2(written.endsWith(QLatin1Char('\n')), qPrintable(written));
    QVERIFY2(written.startsWith(QStringLiteral("strumo: ")), qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("qt6-translations-l10n")), qPrintable(written));
}

QTEST_MAIN(FrenchFileDialogTest)
#include "FrenchFileDialogTest.moc"
