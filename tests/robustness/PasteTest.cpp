#include "tests/crossing/CodePageCases.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/robustness/OutputShape.h"
#include "tests/ui/UiTestSupport.h"

#include "output/TablatureFormat.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/StartUp.h"
#include "ui/qt/TextCodec.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

#include <sys/resource.h>

// Whatever is pasted, dropped or set into a field, CR, LF, VT, FF and NUL
// never reach it, a paste keeps what comes before its first line break, what
// a person puts in shows at once as the file gets it, and every block
// written stays ten CR LF lines. A person's edit that would leave
// a field longer than FieldLimit is refused whole, with an error box.
class PasteTest : public TFormFixture {
    Q_OBJECT

public:
    PasteTest() : TFormFixture(TStart::ByTheTest) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pastedTextKeepsItsFirstLine_data();
    void pastedTextKeepsItsFirstLine();
    void aPasteUpToTheLimitGoesThroughWhole();
    void aPastePastTheLimitIsRefusedWhole_data();
    void aPastePastTheLimitIsRefusedWhole();
    void theProgramsLongestRowShowsWhole();
    void typedControlCharactersNeverEnter();
    void theRestOfTheFieldAndTheCursorStay();
    void aPasteThatRunsOutOfMemoryChangesNothing_data();
    void aPasteThatRunsOutOfMemoryChangesNothing();

private:
    QTemporaryDir Dir;
    QString Path;
    // The one block the file holds after the banner, checked for its shape.
    TRows OnlyBlock();
};

namespace {

// What each text becomes in a row of the file: the first line, in Windows-1252.
struct TPasteCase {
    const char *Name;
    QString Pasted;
    QByteArray Written;
};

const TPasteCase PasteCases[] = {
    {"CR LF at the end", QStringLiteral("Am  G  C\r\n"), "Am  G  C"},
    {"LF", QStringLiteral("x\ny\nz"), "x"},
    {"CR", QStringLiteral("ab\rcd"), "ab"},
    {"NUL", QString::fromUtf16(u"a\0b", 3), "a"},
    {"VT", QStringLiteral("a\vb"), "a"},
    {"FF", QStringLiteral("a\fb"), "a"},
    {"tab", QStringLiteral("a\tb"), "a\tb"},
    {"emoji", QStringLiteral("A\U0001F600B"), "A?B"},
    {"combining mark", QStringLiteral("e\u0301te"), "\xE9te"},
    {"euro sign", QStringLiteral("5 \u20AC"), "5 \x80"},
    {"line break first", QStringLiteral("\r\nlost"), ""},
};

// Every way text enters a field. A middle click pastes the X11 selection
// through QLineEdit::insert; the offscreen platform has no selection, so the
// test makes that very call.
const char *const Ways[] = {"Ctrl+V", "Shift+Insert", "context menu", "middle click",
                            "drop", "input method", "setText"};

void Enter(QLineEdit *field, const QString &way, const QString &text)
{
    if (way == QLatin1String("setText")) {
        field->setText(text);
    } else if (way == QLatin1String("middle click")) {
        field->insert(text);
    } else if (way == QLatin1String("drop")) {
        // As a drag does: enter the field, then drop on it.
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
    } else if (way == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    } else {
        QGuiApplication::clipboard()->setText(text);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            QAction *paste = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Coller")))
                    paste = action;
            }
            QVERIFY2(paste != nullptr && paste->isEnabled(), "no \"Coller\" in the context menu");
            paste->trigger();
        }
    }
}

bool HoldsLineEnd(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\0';
    });
}

} // namespace

void PasteTest::initTestCase()
{
    PrepareApplication(); // French texts, as in the program
}

void PasteTest::init()
{
    StartForm();
    static int files = 0;
    Path = Dir.filePath(QStringLiteral("paste-%1.txt").arg(++files));
    TestDialogs().SetNextFileName(Path);
    Button("Button4")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
}

void PasteTest::cleanup()
{
    EndForm();
}

TRows PasteTest::OnlyBlock()
{
    const QByteArray bytes = FileBytes(Path);
    const TOutputShape shape = ReadOutputShape(bytes.toStdString(), BannerLine());
    [&] {
        QCOMPARE(QString::fromStdString(shape.Problem), QString());
        QCOMPARE(shape.TornBlocks, 0);
        QCOMPARE(shape.Blocks.size(), std::size_t{1});
    }();
    return shape.Blocks.empty() ? TRows{} : shape.Blocks.front();
}

void PasteTest::pastedTextKeepsItsFirstLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("written");
    // Edit8, the annotation entry field, goes in by "! Ajouter"; Edit2, the
    // e string of the pending line, by "Accepter la modification manuelle".
    for (const char *field : {"Edit8", "Edit2"}) {
        for (const char *way : Ways) {
            for (const TPasteCase &c : PasteCases) {
                QTest::addRow("%s, %s, %s", field, way, c.Name)
                    << QString::fromLatin1(field) << QString::fromLatin1(way) << c.Pasted << c.Written;
            }
            if (std::string_view(way) == "setText")
                continue; // the program's own texts are only cut at a line end
            for (const TCodePageCase &c : CodePageCases) {
                QTest::addRow("%s, %s, %s", field, way, c.Name)
                    << QString::fromLatin1(field) << QString::fromLatin1(way)
                    << QString::fromUtf16(c.Input.data(), static_cast<qsizetype>(c.Input.size()))
                    << QByteArray(c.Written.data(), static_cast<qsizetype>(c.Written.size()));
            }
        }
    }
}

void PasteTest::pastedTextKeepsItsFirstLine()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, written);
    const bool entry = field == QLatin1String("Edit8");
    QLineEdit *edit = Field(field.toLatin1().constData());
    Enter(edit, way, pasted);
    QVERIFY2(!HoldsLineEnd(edit->text()), qPrintable(edit->text()));
    if (way != QLatin1String("setText")) // what comes in shows at once as the file will get it
        QCOMPARE(edit->text(), FromWindows1252(written.toStdString()));

    Button(entry ? "Button2" : "Button11")->click();
    Button("Button9")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QCOMPARE(QByteArray::fromStdString(OnlyBlock()[entry ? 0 : 1]), written);
}

const QString TooLong = QString::fromUtf8(TextsOracle::FieldFull);

void PasteTest::aPasteUpToTheLimitGoesThroughWhole()
{
    const QString full(FieldLimit, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(full + QStringLiteral("\r\nand more"));
    QTest::keyClick(Field("Edit2"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Field("Edit2")->text(), full);
    Button("Button11")->click();
    Button("Button9")->click();
    QCoreApplication::processEvents();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QVERIFY(OnlyBlock()[1] == full.toStdString());
}

void PasteTest::aPastePastTheLimitIsRefusedWhole_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    const QString tenMegabytes(10 << 20, QLatin1Char('7'));
    // "setText" is the program's own way, not a person's: it is not bounded.
    for (const QString way : Ways) {
        if (way != QLatin1String("setText"))
            QTest::newRow(qPrintable(way + QStringLiteral(", 10 MB"))) << way << tenMegabytes;
    }
    QTest::addRow("one character too many")
        << QStringLiteral("Ctrl+V") << QString(FieldLimit - 3, QLatin1Char('7'));
    QTest::addRow("10 MB before a line break")
        << QStringLiteral("Ctrl+V") << tenMegabytes + QStringLiteral("\r\nshort");
}

// The field keeps its text and the line stays as it was; the error box comes
// once the paste has ended.
void PasteTest::aPastePastTheLimitIsRefusedWhole()
{
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QLineEdit *edit = Field("Edit2");
    edit->setText(QStringLiteral("0-2-"));
    Button("Button11")->click();
    edit->setCursorPosition(2);

    Enter(edit, way, pasted);
    QCOMPARE(edit->text(), QStringLiteral("0-2-"));
    QCoreApplication::processEvents();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{TooLong});

    Button("Button11")->click();
    Button("Button9")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QVERIFY(OnlyBlock()[1] == "0-2-");
}

// A column as wide as a field can be, with "Blancs Auto" ticked, is one
// character wider: the program shows it whole, and it goes into the file so.
void PasteTest::theProgramsLongestRowShowsWhole()
{
    const QString full(FieldLimit, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(full);
    QTest::keyClick(Field("Edit9"), Qt::Key_V, Qt::ControlModifier);
    Box("CheckBox1")->setChecked(true);
    Button("Button2")->click();
    QCOMPARE(Field("Edit2")->text(), full + QLatin1Char('-'));
    Button("Button11")->click();
    Button("Button9")->click();
    QCoreApplication::processEvents();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    // The column was too wide for the line: an empty block went first.
    const TOutputShape shape = ReadOutputShape(FileBytes(Path).toStdString(), BannerLine());
    QCOMPARE(QString::fromStdString(shape.Problem), QString());
    QCOMPARE(shape.Blocks.size(), std::size_t{2});
    QVERIFY(shape.Blocks.back()[1] == (full + QLatin1Char('-')).toStdString());
}

void PasteTest::typedControlCharactersNeverEnter()
{
    QLineEdit *edit = Field("Edit8");
    for (const QChar c : QString::fromUtf16(u"a\rb\nc\vd\fe\0f", 11)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QCOMPARE(edit->text(), QStringLiteral("abcdef"));
}

void PasteTest::theRestOfTheFieldAndTheCursorStay()
{
    QLineEdit *edit = Field("Edit8");
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
    edit->setText(QStringLiteral("abcd"));
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("abxcd"));
    QCOMPARE(edit->cursorPosition(), 3);

    edit->setSelection(1, 3); // "bxc" gives way to the paste
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("axd"));
    QCOMPARE(edit->cursorPosition(), 2);

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); // no undo brings a line break back
    QVERIFY(!HoldsLineEnd(edit->text()));
}

namespace {

// Text as another program offers it: bytes, made into a QString only when
// someone asks for the text.
QMimeData *OfferedText(const QByteArray &bytes)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), bytes);
    return mime;
}

// Holds this process to the address space it uses now and `more` bytes, as
// `ulimit -v` does, for as long as it lives.
class TMemoryLimit {
public:
    explicit TMemoryLimit(rlim_t more)
    {
        getrlimit(RLIMIT_AS, &Before);
        QFile status(QStringLiteral("/proc/self/status"));
        rlim_t used = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    used = line.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
        }
        rlimit limit = Before;
        limit.rlim_cur = used + more;
        Set = used > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~TMemoryLimit() { setrlimit(RLIMIT_AS, &Before); }
    TMemoryLimit(const TMemoryLimit &) = delete;
    TMemoryLimit &operator=(const TMemoryLimit &) = delete;

    bool Set = false;

private:
    rlimit Before{};
};

} // namespace

void PasteTest::aPasteThatRunsOutOfMemoryChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"Ctrl+V", "Shift+Insert", "context menu", "right click", "drop"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// Under a memory limit, 40 MB of text offered by another program cannot be
// made into the 80 MB QString a paste needs: "Mémoire insuffisante.",
// the field as it was, the line whole, and the program goes on. (A middle
// click takes the same guarded path; offscreen there is no selection.)
void PasteTest::aPasteThatRunsOutOfMemoryChangesNothing()
{
    QFETCH(QString, way);
    QLineEdit *edit = Field("Edit2");
    edit->setText(QStringLiteral("0-2-"));
    Button("Button11")->click();
    edit->setCursorPosition(2);
    const QByteArray offered(40 << 20, '7');
    std::unique_ptr<QMimeData> dragged(way == QLatin1String("drop") ? OfferedText(offered) : nullptr);
    if (!dragged)
        QGuiApplication::clipboard()->setMimeData(OfferedText(offered));
    const auto rightClick = [edit] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(edit, &click);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    // Made with memory to spare; "Coller" is chosen under the limit.
    QMenu *menu = way == QLatin1String("context menu") ? rightClick() : nullptr;
    {
        const TMemoryLimit limit(32 << 20);
        QVERIFY(limit.Set);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("right click")) {
            // Making the menu asks for the text, to tell whether "Coller" is on.
            QCOMPARE(rightClick(), nullptr);
        } else if (way == QLatin1String("context menu")) {
            QVERIFY(menu != nullptr);
            QAction *paste = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Coller")))
                    paste = action;
            }
            QVERIFY(paste != nullptr);
            paste->trigger();
            menu->close();
        } else {
            QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(QPointF(4, 4), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY(!drop.isAccepted());
        }
    }
    QGuiApplication::clipboard()->clear();
    QCOMPARE(edit->text(), QStringLiteral("0-2-"));
    QCoreApplication::processEvents();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{QString::fromUtf8(TextsOracle::OutOfMemory)});

    Button("Button9")->click();
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
    QVERIFY(OnlyBlock()[1] == "0-2-");
}

QTEST_MAIN(PasteTest)
#include "PasteTest.moc"
