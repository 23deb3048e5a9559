#include "tests/ui/UiTestSupport.h"
#include "tests/oracle/TextsOracle.h"

#include "output/TablatureFormat.h"

#include <QFileDialog>
#include <QListView>
#include <QMessageBox>

// The name typed in the real start-up dialog is the output file, exactly,
// whatever characters it holds: Qt's own dialog reads quoted text as a list
// of names, so that `Song "live".txt` once opened `live`, another song.
class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theTypedNameIsTheFile_data();
    void theTypedNameIsTheFile();
    void aFileSelectedInTheListIsTheFile();

private:
    QTemporaryDir Dir;
    QString OtherSong;

    QString In(const QString &name) const { return Dir.filePath(name); }
    // Starts the program, answers its start-up dialog with `answer` and then
    // the create prompt, if one comes, with "Oui"; true if one came. Returns
    // the status text, and ends the program with "Quitter".
    QString StartAndQuit(const std::function<void(QWidget *)> &answer, bool *prompted);
};

namespace {

const QByteArray OtherSongText = "e |--3--\r\n";

QByteArray Banner() { return QByteArray::fromStdString(BannerLine()); }
QByteArray ClosingBlock() { return QByteArray::fromStdString(LineBlock({})); }

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void FileNamesTest::initTestCase()
{
    PrepareApplication();
    // A relative name must not be read against the process's own folder.
    QVERIFY(QDir::setCurrent(Dir.path()));
}

void FileNamesTest::init()
{
    for (const QString &name : QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(In(name));
    OtherSong = In(QStringLiteral("live"));
    Write(OtherSong, OtherSongText);
    Write(In(QStringLiteral("b.txt")), OtherSongText);
}

void FileNamesTest::cleanup()
{
    // The song that a misread name would open stays as it was.
    QCOMPARE(FileBytes(OtherSong), OtherSongText);
    QCOMPARE(FileBytes(In(QStringLiteral("b.txt"))), OtherSongText);
}

QString FileNamesTest::StartAndQuit(const std::function<void(QWidget *)> &answer, bool *prompted)
{
    *prompted = false;
    TestDialogs().SetRecording(true);
    TModalScript script({{"QFileDialog", answer}});
    TModalScript prompt({{"QMessageBox", [prompted](QWidget *box) {
                              *prompted = true;
                              qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
                          }}});
    // The start-up dialog opens in the process's folder, Dir.
    auto form = std::make_unique<TForm1>(nullptr, TestDialogs());
    [&] { QVERIFY(script.Finished()); }();
    const QString status = ControlNamed<QLineEdit>(form.get(), "console")->text();
    TestDialogs().SetNextAnswer(true);
    ControlNamed<QPushButton>(form.get(), "Button6")->click();
    [&] { QCOMPARE(TestDialogs().TakeShownTexts(), QStringList()); }();
    return status;
}

void FileNamesTest::theTypedNameIsTheFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("quotes, existing") << QStringLiteral("Song \"live\".txt") << QStringLiteral("Song \"live\".txt")
                                      << true;
    QTest::newRow("quotes, new") << QStringLiteral("\"live\"") << QStringLiteral("\"live\"") << false;
    QTest::newRow("one quote, full path") << In(QStringLiteral("a\"b.txt")) << QStringLiteral("a\"b.txt") << false;
    QTest::newRow("leading dashes") << QStringLiteral("--live.txt") << QStringLiteral("--live.txt") << false;
    QTest::newRow("spaces at both ends") << QStringLiteral(" live ") << QStringLiteral(" live ") << false;
    QTest::newRow("trailing space, existing") << QStringLiteral("live ") << QStringLiteral("live ") << true;
}

// Typed key by key, as a person types, so that the dialog's completion and
// its selection of matching names in the list run as they do for a person.
void FileNamesTest::theTypedNameIsTheFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    const QString path = In(name);
    if (exists)
        Write(path, OtherSongText);

    bool prompted = false;
    const QString status = StartAndQuit(
        [&](QWidget *box) {
            auto *field = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(field != nullptr);
            field->clear();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        },
        &prompted);
    QCOMPARE(prompted, !exists);
    QCOMPARE(status, path + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(FileBytes(path), (exists ? OtherSongText : QByteArray()) + Banner() + ClosingBlock());
}

void FileNamesTest::aFileSelectedInTheListIsTheFile()
{
    const QString path = In(QStringLiteral("Song \"live\".txt"));
    Write(path, OtherSongText);
    bool prompted = false;
    const QString status = StartAndQuit(
        [&](QWidget *box) {
            auto *list = box->findChild<QListView *>(QStringLiteral("listView"));
            QVERIFY(list != nullptr);
            const auto row = [&] {
                for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r) {
                    const QModelIndex index = list->model()->index(r, 0, list->rootIndex());
                    if (index.data().toString() == QStringLiteral("Song \"live\".txt"))
                        return index;
                }
                return QModelIndex();
            };
            QTRY_VERIFY_WITH_TIMEOUT(row().isValid(), 60000);
            list->setFocus();
            list->setCurrentIndex(row());
            QTest::keyClick(list, Qt::Key_Return);
        },
        &prompted);
    QVERIFY(!prompted);
    QCOMPARE(status, path + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(FileBytes(path), OtherSongText + Banner() + ClosingBlock());
}

QTEST_MAIN(FileNamesTest)
#include "FileNamesTest.moc"
