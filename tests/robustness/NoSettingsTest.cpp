#include "tests/ui/UiTestSupport.h"
#include "tests/oracle/TextsOracle.h"

#include <QDirIterator>
#include <QLineEdit>

#include <cstdlib>
#include <sys/stat.h>

// The program writes nothing but the file the user chose: no settings file,
// no history of the file dialog, no last folder. The test runs with a home
// folder of its own, made empty before the application starts, and walks
// the real dialog through two choices.
class NoSettingsTest : public QObject {
    Q_OBJECT

public:
    NoSettingsTest(QString home, QString temporary, QString songs)
        : Home(std::move(home)), Temporary(std::move(temporary)), Songs(std::move(songs))
    {
    }

private slots:
    void initTestCase();
    void theDialogLeavesTheHomeFolderEmpty();

private:
    QString Home;
    QString Temporary; // the temporary folder the program was started with
    QString Songs;
};

namespace {

// Everything under `folder`, hidden files included.
QStringList Contents(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// Types `path` into the real dialog's name field and presses Enter.
TModalStep ChooseInTheDialog(const QString &path)
{
    return {"QFileDialog", [path](QWidget *dialog) {
                auto *name = ChildNamed<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }};
}

} // namespace

void NoSettingsTest::initTestCase()
{
    PrepareApplication();
    TestDialogs().SetRecording(true);
}

void NoSettingsTest::theDialogLeavesTheHomeFolderEmpty()
{
    const QString first = Songs + QStringLiteral("/first.txt");
    const QString second = Songs + QStringLiteral("/second.txt");
    QFile(first).open(QIODevice::WriteOnly);
    QFile(second).open(QIODevice::WriteOnly);

    {
        TModalScript script({ChooseInTheDialog(first)});
        TForm1 form(nullptr, TestDialogs()); // its start-up runs the real dialog
        QVERIFY(script.Finished());
        QCOMPARE(form.console->text(), QDir::toNativeSeparators(first) + QString::fromUtf8(TextsOracle::Opened));

        TModalScript again({ChooseInTheDialog(second)});
        TestDialogs().SetNextAnswer(true);
        form.Button4->click(); // "Fichier de sortie", through the dialog once more
        QVERIFY(again.Finished());
        QCOMPARE(form.console->text(), QDir::toNativeSeparators(second) + QString::fromUtf8(TextsOracle::Opened));
        QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    }
    QCOMPARE(Contents(Home), QStringList());
    // Nor a runtime folder of Qt's, for all that XDG_RUNTIME_DIR was unfit.
    QCOMPARE(Contents(Temporary), QStringList());
}

int main(int argc, char *argv[])
{
    // Before the application exists: Qt reads where settings go only once.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    for (const char *derived : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(derived);
    // XDG_RUNTIME_DIR unset, or (RUNTIME_FOLDER_MODE set) naming a folder of
    // that mode; the temporary folder, where Qt would make its own, empty.
    QTemporaryDir temporary;
    QTemporaryDir runtimeParent;
    QTemporaryDir songs;
    if (!temporary.isValid() || !runtimeParent.isValid() || !songs.isValid())
        return 1;
    qunsetenv("XDG_RUNTIME_DIR");
    const QByteArray mode = qgetenv("RUNTIME_FOLDER_MODE");
    if (!mode.isEmpty()) {
        const QString runtime = runtimeParent.filePath(QStringLiteral("runtime"));
        if (!QDir().mkdir(runtime) || ::chmod(QFile::encodeName(runtime).constData(), mode.toUInt(nullptr, 8)) != 0)
            return 1;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    KeepNoRuntimeFolder(); // as the program's main() does

    QApplication application(argc, argv);
    NoSettingsTest test(home.path(), temporary.path(), songs.path());
    return QTest::qExec(&test, argc, argv);
}

#include "NoSettingsTest.moc"
