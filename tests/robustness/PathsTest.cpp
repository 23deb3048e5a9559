/*
 * Feeds the form output paths that are links, overlong names, a folder, a read-only, immutable or
 * locked file or a FIFO, and compares the dialog text and the logged line with expected ones. main
 * enters a private mount namespace before Qt starts and passes any failure text to the fixture,
 * where it turns the mount test into a skip. Each test builds its odd object in one shared
 * temporary folder, then picks it through the form, mostly by way of ExpectRefused, which ends by
 * checking that editing still works. Log lines are recorded for the whole run and drained after
 * each test, so that the exact comparisons start from nothing.
 */
#include "tests/ui/UiTestSupport.h"

#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/StartUp.h"

#include <QFileDialog>
#include <QMessageBox>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Odd files and odd names: each gets its message and its one line on
// standard error, and the program goes on with no file open.
class PathsTest : public TFormFixture {
    Q_OBJECT

public:
    // What went wrong making the test's own mount namespace, empty if nothing.
    explicit PathsTest(QString namespaceProblem)
        : TFormFixture(TStart::ByTheTest), NamespaceProblem(std::move(namespaceProblem))
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aDanglingLinkGetsItsTargetCreated_data();
    void aDanglingLinkGetsItsTargetCreated();
    void aLinkIntoAMissingFolderIsABadName();
    void aNameTooLongIsABadNameWithoutThePrompt_data();
    void aNameTooLongIsABadNameWithoutThePrompt();
    void aFolderIsRefused();
    void aFileOnAReadOnlyMountIsRefused();
    void anImmutableFileIsRefused();
    void aFifoWithNoReaderIsRefusedAtOnce();
    void aFileLockedByAnotherCopyIsRefused();

private:
    QString NamespaceProblem;
    // One folder serves every test and data row, so the tests use different names in it, and a
    // test that runs once per row removes its leftovers first.
    QTemporaryDir Dir;

    QString In(const QString &name) const { return Dir.filePath(name); }
    // Chooses `path` by "Fichier de sortie", then expects exactly one error
    // box with `text` and one line on standard error for `operation` on
    // `failedPath` with `err`; then that the program goes on, with no file.
    void ExpectRefused(const QString &path, const QString &text, const std::string &operation,
                       const QString &failedPath, int err);
    void ExpectNoFileAndGoingOn();
};

namespace {

// System calls take bytes, not UTF-16. The result is a temporary, so its constData() holds only to
// the end of the full expression that calls this.
QByteArray Encoded(const QString &path) { return QFile::encodeName(path); }

// The log's line, in the UTF-8 these tests' locale writes.
QByteArray LogLine(const std::string &operation, const QString &path, int err)
{
    // For ENOENT, 2 on Linux, this ends in "(errno 2)".
    const std::string why = std::strerror(err) + std::string(" (errno ") + std::to_string(err) + ')';
    return QByteArray::fromStdString(TextsOracle::CallLine(operation, Encoded(path).toStdString(), why));
}

// Makes this process's mounts its own, so that the read-only mount of a test
// is seen by nobody else and ends with it. Must run before any thread starts.
QString EnterOwnMountNamespace()
{
    if (::geteuid() != 0) {
        // Without root, a user namespace of our own gives the right to mount.
        const uid_t uid = ::geteuid();
        // Both ids are read before unshare: in a new user namespace with no maps yet they would
        // read as the overflow id, and the maps below need the outer ones.
        const gid_t gid = ::getegid();
        // With CLONE_NEWUSER the kernel refuses a process that has more than one thread.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("unshare(CLONE_NEWUSER | CLONE_NEWNS): %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        const auto put = [](const char *file, const QByteArray &text) {
            QFile out(QString::fromLatin1(file));
            return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
        };
        // The order matters: an unprivileged process may write gid_map only after setgroups is
        // denied. For uid 1000 the map reads "0 1000 1": id 0 inside stands for 1000 outside, for
        // a range of one id.
        if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return QStringLiteral("cannot map the user namespace");
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return QStringLiteral("unshare(CLONE_NEWNS): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // A new mount namespace copies the propagation settings of the old one. Making the whole tree
    // private keeps mounts made here and mounts made outside from reaching each other.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("making / private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

// Sets or clears the immutable flag, which holds even for root.
bool SetImmutable(const QString &path, bool on)
{
    // Read-only, because an immutable file cannot be opened for writing, and this must also clear
    // the flag.
    const int fd = ::open(Encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    // The present flags are read first so that the others are kept: 0x80000 becomes 0x80010 and
    // goes back to 0x80000. If the open or this read fails, the short circuit skips the write.
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

} // namespace

void PathsTest::initTestCase()
{
    PrepareApplication();
    TErrorLog::SetRecording(true);
}

void PathsTest::init()
{
    StartForm();
}

void PathsTest::cleanup()
{
    EndForm();
    // Drops what the test or the closing of its form logged, which would otherwise show up in the
    // next test's comparison.
    TErrorLog::TakeWrittenLines();
}

// A failed check returns from this helper alone, so the caller still runs whatever follows the
// call.
void PathsTest::ExpectRefused(const QString &path, const QString &text, const std::string &operation,
                              const QString &failedPath, int err)
{
    TestDialogs().SetNextFileName(path);
    Button("Button4")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{text});
    QCOMPARE(TErrorLog::TakeWrittenLines(), QList<QByteArray>{LogLine(operation, failedPath, err)});
    ExpectNoFileAndGoingOn();
}

void PathsTest::ExpectNoFileAndGoingOn()
{
    QCOMPARE(Field("console")->text(), QString::fromUtf8(TextsOracle::NoFile));
    // The click adds a bar; an exact "|" also shows that the refused opening left nothing in the
    // pending line.
    Button("Button8")->click();
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("|"));
}

void PathsTest::aDanglingLinkGetsItsTargetCreated_data()
{
    QTest::addColumn<QString>("linkTarget");
    QTest::newRow("relative") << QStringLiteral("target.txt");
    QTest::newRow("absolute") << In(QStringLiteral("target.txt"));
    // Here link.txt leads to middle-link, and that to target.txt.
    QTest::newRow("through a second link") << QStringLiteral("middle-link");
}

void PathsTest::aDanglingLinkGetsItsTargetCreated()
{
    QFETCH(QString, linkTarget);
    const QString link = In(QStringLiteral("link.txt")), target = In(QStringLiteral("target.txt"));
    // Rows share the folder, and symlink() fails on a name that exists. Removing a link removes
    // the link itself, not what it points to.
    QFile::remove(link);
    QFile::remove(target);
    QFile::remove(In(QStringLiteral("middle-link")));
    // A relative target is resolved from the link's own folder, not from the working directory.
    QCOMPARE(::symlink("target.txt", Encoded(In(QStringLiteral("middle-link"))).constData()), 0);
    QCOMPARE(::symlink(Encoded(linkTarget).constData(), Encoded(link).constData()), 0);

    TestDialogs().SetNextFileName(link);
    Button("Button4")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QCOMPARE(TErrorLog::TakeWrittenLines(), QList<QByteArray>());
    QCOMPARE(Field("console")->text(), link + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(FileBytes(target), QByteArray::fromStdString(BannerLine()));
    // The banner is in the target and the link is still a link, so the file was made through it,
    // not in its place.
    QVERIFY(QFileInfo(link).isSymLink());
}

void PathsTest::aLinkIntoAMissingFolderIsABadName()
{
    const QString link = In(QStringLiteral("into-nowhere.txt")), target = In(QStringLiteral("missing/tabs.txt"));
    QCOMPARE(::symlink(Encoded(target).constData(), Encoded(link).constData()), 0);
    // The log must name the link's target, whose folder is missing, and not the link the user
    // chose.
    ExpectRefused(link, QString::fromUtf8(TextsOracle::BadFileName) + '.', TextsOracle::Creating, target, ENOENT);
}

void PathsTest::aNameTooLongIsABadNameWithoutThePrompt_data()
{
    QTest::addColumn<QString>("name");
    // Linux file systems commonly allow 255 bytes a name; this one has 304.
    QTest::newRow("too many characters") << QString(300, QLatin1Char('n')) + QStringLiteral(".txt");
    // Only 204 characters, but each é takes two bytes in UTF-8, which makes 404 bytes.
    QTest::newRow("too many bytes") << QString(200, QChar(u'\u00E9')) + QStringLiteral(".txt");
}

void PathsTest::aNameTooLongIsABadNameWithoutThePrompt()
{
    // Through the real dialog, whose own accept() would silently stay open.
    QFETCH(QString, name);
    const QString path = In(name);
    bool prompted = false;
    // Both scripts must exist before the click, since a modal dialog keeps click() from returning
    // until it is closed.
    TModalScript script({{"QFileDialog", [&](QWidget *box) {
                              auto *field = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                              field->setText(path);
                              QTest::keyClick(field, Qt::Key_Return);
                          }}});
    // Closing the unwanted box lets the test fail on `prompted` instead of hanging.
    TModalScript noPrompt({{"QMessageBox", [&prompted](QWidget *box) {
                                prompted = true;
                                box->close();
                            }}});
    Button("Button4")->click();
    QVERIFY(script.Finished());
    QVERIFY(!prompted);
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::BadFileName) + '.'});
    QCOMPARE(TErrorLog::TakeWrittenLines(), QList<QByteArray>{LogLine(TextsOracle::Opening, path, ENAMETOOLONG)});
    ExpectNoFileAndGoingOn();
}

void PathsTest::aFolderIsRefused()
{
    // A folder can be opened for reading but not for writing, which gives EISDIR.
    ExpectRefused(Dir.path(), QString::fromUtf8(TextsOracle::AccessDenied) + '.', TextsOracle::Opening, Dir.path(),
                  EISDIR);
}

void PathsTest::aFileOnAReadOnlyMountIsRefused()
{
    // A container may forbid mount namespaces; the immutable file below then
    // still proves the same refusal.
    if (!NamespaceProblem.isEmpty())
        QSKIP(qPrintable(NamespaceProblem));
    const QString mountPoint = In(QStringLiteral("read-only"));
    const QString path = mountPoint + QStringLiteral("/tabs.txt");
    QVERIFY(QDir().mkdir(mountPoint));
    QCOMPARE(::mount("strumo-test", Encoded(mountPoint).constData(), "tmpfs", 0, "size=64k"), 0);
    // Created while the mount is still writable. The temporary QFile closes at the end of this
    // statement; a file still open for writing would make the read-only remount fail as busy.
    const bool written = QFile(path).open(QIODevice::WriteOnly);
    const int remounted = ::mount(nullptr, Encoded(mountPoint).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    // Checks that fail return from the lambda only, so the unmount below still runs.
    [&] {
        QVERIFY(written);
        QCOMPARE(remounted, 0);
        ExpectRefused(path, QString::fromUtf8(TextsOracle::AccessDenied) + '.', TextsOracle::Opening, path, EROFS);
    }();
    // MNT_DETACH takes the mount out of the tree even if something still uses it, so the temporary
    // folder can be removed.
    QCOMPARE(::umount2(Encoded(mountPoint).constData(), MNT_DETACH), 0);
}

void PathsTest::anImmutableFileIsRefused()
{
    if (::geteuid() != 0)
        QSKIP("only root may make a file immutable");
    const QString path = In(QStringLiteral("immutable.txt"));
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    QVERIFY2(SetImmutable(path, true), "the temporary folder's file system has no immutable flag");
    // The lambda keeps a failed check from skipping the line that clears the flag.
    [&] {
        ExpectRefused(path, QString::fromUtf8(TextsOracle::AccessDenied) + '.', TextsOracle::Opening, path, EPERM);
    }();
    QVERIFY(SetImmutable(path, false)); // or the folder could not be removed
    QCOMPARE(FileBytes(path), QByteArray());
}

void PathsTest::aFifoWithNoReaderIsRefusedAtOnce()
{
    const QString fifo = In(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(Encoded(fifo).constData(), 0600), 0);
    // ENXIO, 6 on Linux, is what a non-blocking open for writing gives on a FIFO without a reader;
    // a blocking open would wait inside the click.
    ExpectRefused(fifo, QString::fromUtf8(TextsOracle::OtherFileError(6)) + '.', TextsOracle::Opening, fifo, ENXIO);
}

void PathsTest::aFileLockedByAnotherCopyIsRefused()
{
    const QString path = In(QStringLiteral("locked.txt"));
    // Encoded before the fork, so the child has no memory to allocate.
    const QByteArray encoded = Encoded(path);
    // `locked` carries the child's one-byte report to the test; `release` carries nothing, and its
    // closing is the signal.
    int locked[2], release[2];
    QVERIFY(::pipe(locked) == 0 && ::pipe(release) == 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // The other copy: only system calls from here, as after any fork. It
        // holds the lock until the test closes its end of `release`.
        ::close(release[1]);
        const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // 'L' reports the lock held, 'E' a failed open or lock. The byte then serves as the read
        // buffer; the read returns 0 once the test closes its end, which ends the loop.
        char done = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'L' : 'E';
        if (::write(locked[1], &done, 1) == 1)
            while (::read(release[0], &done, 1) < 0 && errno == EINTR) {
            }
        ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    // Waits until the child has reported, so the form cannot try the file before it is locked. As
    // the test closed its own write end, a child that died early gives 0 here instead of a hang.
    char state = 0;
    QCOMPARE(::read(locked[0], &state, 1), ssize_t{1});
    // In a lambda, so that a failed check still lets the child go and reaps it.
    [&] {
        QCOMPARE(state, 'L');
        ExpectRefused(path, QString::fromUtf8(TextsOracle::AccessDenied) + '.', TextsOracle::Locking, path,
                      EWOULDBLOCK);
    }();
    ::close(release[1]);
    ::close(locked[0]);
    // `release` has to be closed before this wait, or the child would keep reading and both would
    // wait forever.
    int status = 0;
    QCOMPARE(::waitpid(other, &status, 0), other);
    QCOMPARE(FileBytes(path), QByteArray()); // the other copy's file is untouched
}

int main(int argc, char *argv[])
{
    // Comes before QApplication, which may start threads. A failure is only passed on, so the
    // tests that need no mount still run.
    const QString namespaceProblem = EnterOwnMountNamespace();
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    PathsTest test(namespaceProblem);
    return QTest::qExec(&test, argc, argv);
}

#include "PathsTest.moc"
