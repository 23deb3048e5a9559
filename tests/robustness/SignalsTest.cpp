#include "tests/ui/UiTestSupport.h"

#include "output/OutputFile.h"
#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/StartUp.h"

#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A pipe or a size limit may refuse a block, but never kills the program nor
// freezes its window: each ends in an error box, the line stays pending, and
// the program goes on.
class SignalsTest : public TFormFixture {
    Q_OBJECT

public:
    SignalsTest() : TFormFixture(TStart::ByTheTest) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aReaderThatLeavesGivesAnErrorNotSigpipe();
    void fichierDeSortieLeavesAPipeWhoseReaderLeft();
    void aFileSizeLimitGivesDiskFullNotSigxfsz();
    void aReaderThatNeverReadsGivesAnErrorWithinSeconds();
    void aBlockLargerThanThePipeLeavesItsStartWithTheReader();

private:
    QTemporaryDir Dir;
    QString Fifo;
    int Reader = -1;

    // Opens `path` as the output file by "Fichier de sortie".
    void Choose(const QString &path);
    // Puts `row` on the e string of the pending line, by hand.
    void PendRow(const QString &row);
    // Runs "Nouvelle ligne..."; what it takes is printed, never asserted.
    void NewLineTimed(const char *what);
    // The pending line is kept, the status line says no more than that the
    // write began, and the window still answers a click ("Retour arriere").
    void LineStaysPendingAndProgramGoesOn(const QString &row);
    QByteArray Drain();
};

void SignalsTest::initTestCase()
{
    PrepareApplication(); // where the program sets its signals aside
    TErrorLog::SetRecording(true);
}

void SignalsTest::init()
{
    StartForm();
    Fifo = Dir.filePath(QStringLiteral("pipe-%1").arg(QTest::currentTestFunction()));
    QCOMPARE(::mkfifo(QFile::encodeName(Fifo).constData(), 0600), 0);
    Reader = ::open(QFile::encodeName(Fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(Reader >= 0);
}

void SignalsTest::cleanup()
{
    EndForm();
    if (Reader >= 0)
        ::close(Reader);
    Reader = -1;
    TErrorLog::TakeWrittenLines();
}

void SignalsTest::Choose(const QString &path)
{
    TestDialogs().SetNextFileName(path);
    Button("Button4")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QCOMPARE(Field("console")->text(), path + QString::fromUtf8(TextsOracle::Opened));
}

void SignalsTest::PendRow(const QString &row)
{
    Field("Edit2")->setText(row);
    Button("Button11")->click();
}

void SignalsTest::NewLineTimed(const char *what)
{
    QElapsedTimer clock;
    clock.start();
    Button("Button9")->click();
    qInfo("[ figures ] %s: the window waited %.2f s", what, static_cast<double>(clock.elapsed()) / 1000);
}

void SignalsTest::LineStaysPendingAndProgramGoesOn(const QString &row)
{
    QCOMPARE(Field("Edit2")->text(), row);
    QCOMPARE(Field("console")->text(), QString::fromUtf8(TextsOracle::WritingToFile));
    QCOMPARE(TErrorLog::TakeWrittenLines().size(), 1);
    Button("Button10")->click();
    QCOMPARE(Field("Edit2")->text(), row.chopped(1));
}

QByteArray SignalsTest::Drain()
{
    QByteArray all;
    char chunk[65536];
    ssize_t got;
    while ((got = ::read(Reader, chunk, sizeof chunk)) > 0)
        all.append(chunk, got);
    return all;
}

void SignalsTest::aReaderThatLeavesGivesAnErrorNotSigpipe()
{
    Choose(Fifo);
    QCOMPARE(Drain(), QByteArray::fromStdString(BannerLine()));
    ::close(Reader);
    Reader = -1;
    PendRow(QStringLiteral("0-2"));
    Button("Button9")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::OtherFileError(32)) + '.'});
    LineStaysPendingAndProgramGoesOn(QStringLiteral("0-2"));
}

// As a medium that went away: the pipe is given up without the block, the box
// says why, the dialog opens all the same, and the line goes to the file
// chosen there. The busy pointer of the writes is gone again.
void SignalsTest::fichierDeSortieLeavesAPipeWhoseReaderLeft()
{
    Choose(Fifo);
    Drain();
    ::close(Reader);
    Reader = -1;
    PendRow(QStringLiteral("0-2"));
    const QString elsewhere = Dir.filePath(QStringLiteral("elsewhere.txt"));
    TestDialogs().SetNextAnswer(true);
    TestDialogs().SetNextFileName(elsewhere);
    Button("Button4")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::OtherFileError(32)) + '.'});
    QCOMPARE(TErrorLog::TakeWrittenLines().size(), 1);
    QCOMPARE(Field("console")->text(), elsewhere + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("0-2"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    Button("Button9")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QCOMPARE(FileBytes(elsewhere),
             QByteArray::fromStdString(BannerLine() + LineBlock({"   ", "0-2", "---", "---", "---", "---", "---"})));
}

void SignalsTest::aFileSizeLimitGivesDiskFullNotSigxfsz()
{
    const QString path = Dir.filePath(QStringLiteral("limited.txt"));
    Choose(path);
    const QByteArray before = FileBytes(path);
    PendRow(QString(60, QLatin1Char('5')));

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = static_cast<rlim_t>(before.size() + 100); // below the end of the next block
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    Button("Button9")->click();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::DiskFull) + '.'});
    QCOMPARE(FileBytes(path), before); // the part that went in was cut back out
    LineStaysPendingAndProgramGoesOn(QString(60, QLatin1Char('5')));
}

void SignalsTest::aReaderThatNeverReadsGivesAnErrorWithinSeconds()
{
    Choose(Fifo);
    // Another writer fills the pipe to the brim, so that not a byte of the
    // block fits.
    const int filler = ::open(QFile::encodeName(Fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(filler >= 0);
    const QByteArray page(PIPE_BUF, 'f');
    while (::write(filler, page.constData(), static_cast<size_t>(page.size())) > 0) {
    }
    QCOMPARE(errno, EAGAIN);
    ::close(filler);

    PendRow(QStringLiteral("34"));
    NewLineTimed("a full pipe nobody reads");
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::OtherFileError(11)) + '.'});
    LineStaysPendingAndProgramGoesOn(QStringLiteral("34"));

    // Once the reader reads again, the same line goes through, whole.
    QVERIFY(Drain().startsWith(QByteArray::fromStdString(BannerLine())));
    Button("Button9")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QCOMPARE(Drain(), QByteArray::fromStdString(LineBlock({" ", "3", "-", "-", "-", "-", "-"})));
}

void SignalsTest::aBlockLargerThanThePipeLeavesItsStartWithTheReader()
{
    Choose(Fifo);
    // As small as Linux makes a pipe, for a row a field can hold to outgrow it.
    ::fcntl(Reader, F_SETPIPE_SZ, 4096);
    const int capacity = ::fcntl(Reader, F_GETPIPE_SZ);
    QVERIFY(capacity > 0 && capacity < FieldLimit);
    const QString row(capacity, QLatin1Char('9'));
    PendRow(row);
    NewLineTimed("a block larger than the pipe");
    // Bytes in a pipe belong to its reader: they cannot be taken back.
    const std::string pipeFull = TextsOracle::WithLeft(TextsOracle::OtherFileError(11), TextsOracle::PartLeftInFile);
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(pipeFull) + '.'});
    LineStaysPendingAndProgramGoesOn(row);
}

QTEST_MAIN(SignalsTest)
#include "SignalsTest.moc"
