#include "tests/ui/UiTestSupport.h"

#include "output/FileError.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/StartUp.h"

#include <QProcess>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A path in UTF-8, which the log writes byte for byte.
const std::string ShortPath = "/tmp/\xC3\xA9t\xC3\xA9.txt";
} // namespace

// Beside every error box, one line on standard error that says what failed,
// on which path, and why in the system's own words.
class ErrorLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void aFailingOpenWritesExactlyOneLineOnStandardError();
    void lines_data();
    void lines();
    void aLatin1LocaleGetsTheWholeLineInLatin1();
};

void ErrorLogTest::initTestCase()
{
    PrepareApplication();
    TestDialogs().SetRecording(true);
    // The lines below are spelt in UTF-8, whatever locale the tests run in.
    QVERIFY(std::setlocale(LC_ALL, "C.UTF-8") != nullptr);
}

void ErrorLogTest::aFailingOpenWritesExactlyOneLineOnStandardError()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tab.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto form = StartWithoutFile();

    // Standard error itself, caught in a file for the length of one click.
    const QString caught = dir.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(QFile::encodeName(caught).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(saved >= 0 && file >= 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    TestDialogs().SetNextFileName(fifo);
    ControlNamed<QPushButton>(form.get(), "Button4")->click();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::OtherFileError(6)) + '.'});
    QList<QByteArray> ours;
    for (const QByteArray &line : FileBytes(caught).split('\n')) {
        if (line.startsWith("strumo:"))
            ours.append(line);
    }
    const QByteArray expected = QByteArray::fromStdString(TextsOracle::CallLine(
        TextsOracle::Opening, QFile::encodeName(fifo).toStdString(), std::strerror(ENXIO) + std::string(" (errno 6)")));
    QCOMPARE(ours, QList<QByteArray>{expected});
}

void ErrorLogTest::lines_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("line");
    // The operation's "é" arrives as Windows-1252 and leaves as UTF-8; the
    // path leaves byte for byte.
    using namespace TextsOracle;
    const QByteArray prefix("strumo: ");
    QTest::newRow("write stopped without an errno")
        << QStringLiteral("short")
        << QByteArray::fromStdString(CallLine(Writing, ShortPath, ShortWrite(0, 12) + LogNoErrno));
    QTest::newRow("sync with an errno")
        << QStringLiteral("sync")
        << QByteArray::fromStdString(CallLine(Syncing, "/tmp/t.txt", std::strerror(EIO) + std::string(" (errno 5)")));
    QTest::newRow("no system call")
        << QStringLiteral("logic") << prefix + Unstopped(Unexpected).c_str() + " : hors limites";
    QTest::newRow("a file error with no call") << QStringLiteral("bare") << prefix + DiskFull.c_str();
    QTest::newRow("out of memory") << QStringLiteral("memory") << prefix + Unstopped(OutOfMemory).c_str();
}

void ErrorLogTest::lines()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, line);
    const std::unique_ptr<TForm1> form = StartWithoutFile();
    TErrorLog::SetRecording(true);
    RunGuarded(*form, [&what] {
        if (what == QLatin1String("short"))
            throw TFileError(CodeDiskFull,
                             {TSystemCall::Writing, ShortPath, 0, TCoreMessage{TCoreText::ShortWrite, {}, 0, 12}});
        if (what == QLatin1String("sync"))
            throw TFileError(CodeWriteFault, {TSystemCall::Syncing, "/tmp/t.txt", EIO, {}});
        if (what == QLatin1String("logic"))
            throw std::logic_error("hors limites");
        if (what == QLatin1String("memory"))
            throw std::bad_alloc();
        throw TFileError(CodeDiskFull);
    });
    QCOMPARE(TErrorLog::TakeWrittenLines(), QList<QByteArray>{line});
    QCOMPARE(TestDialogs().TakeShownTexts().size(), 1);
    TErrorLog::SetRecording(false);
}

// Under a Latin-1 locale strerror speaks Latin-1, and so does the rest of the
// line: "é" is the one byte E9, never the UTF-8 pair C3 A9. The locale is
// built for the test from the sources of Debian's "locales" package.
void ErrorLogTest::aLatin1LocaleGetsTheWholeLineInLatin1()
{
    QTemporaryDir locales;
    const QString name = QStringLiteral("fr_FR.ISO-8859-1");
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"),
                                                  QStringLiteral("ISO-8859-1"), locales.filePath(name)});
    if (!localedef.waitForFinished(120000) || localedef.exitCode() != 0)
        QSKIP("cannot build fr_FR.ISO-8859-1 (localedef and Debian's \"locales\" package are needed)");
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    const bool latin1 = std::setlocale(LC_ALL, name.toLatin1().constData()) != nullptr;
    qunsetenv("LOCPATH");
    if (!latin1)
        QSKIP("the C library refuses the locale built for the test");

    const QByteArray line = ErrorLogLine(TFileError(CodeWriteFault, {TSystemCall::Writing, "/tmp/t.txt", ENODEV, {}}));
    const QByteArray words = std::strerror(ENODEV); // in French, when the C library's translations are there
    const QByteArray box = ErrorLogLine(QString::fromUtf8(TextsOracle::OutOfMemory));
    std::setlocale(LC_ALL, "C.UTF-8");

    QCOMPARE(line, TextsOracle::Bytes(TextsOracle::CallLine(TextsOracle::Writing, "/tmp/t.txt", {})).c_str() + words +
                       " (errno 19)");
    QVERIFY2(!line.contains("\xC3"), line.constData());
    QCOMPARE(box,
             QByteArray("strumo: ") + TextsOracle::Bytes(TextsOracle::Unstopped(TextsOracle::OutOfMemory)).c_str());
}

QTEST_MAIN(ErrorLogTest)
#include "ErrorLogTest.moc"
