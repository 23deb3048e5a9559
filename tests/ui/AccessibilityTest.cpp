// The recorder below is a bridge plugin linked into this test, as a screen
// reader's bridge would be loaded: it sees every accessibility event.
#define QT_STATICPLUGIN

#include "tests/ui/UiTestSupport.h"

#include "editing/ChordPalette.h"
#include "ui/TextCodec.h"
#include "ui/Unit2.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QKeySequence>
#include <QLabel>
#include <QtPlugin>

namespace {

struct TRecordedEvent {
    QAccessible::Event Type;
    QObject *Object;
};
QList<TRecordedEvent> RecordedEvents;

class TEventRecorder : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        RecordedEvents.append({event->type(), event->object()});
    }
};

} // namespace

class TEventRecorderPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "EventRecorder.json")

public:
    QAccessibleBridge *create(const QString &) override { return new TEventRecorder; }
};
Q_IMPORT_PLUGIN(TEventRecorderPlugin)

// What a screen reader hears of both windows.
class AccessibilityTest : public TFormFixture {
    Q_OBJECT

public:
    AccessibilityTest() : TFormFixture(TStart::ShownWithAboutBox) {}

private slots:
    void everyFocusableControlHasAName();
    void fieldAndEmblemNames_data();
    void fieldAndEmblemNames();
    void rowLabelsAreTheirFieldsBuddiesWithoutShortcut();
    void chordButtonsDescribeTheirFingering();
    void consoleChangeIsAnnounced();

private:
    static QString Text(QObject *control, QAccessible::Text which)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        return accessible == nullptr ? QString() : accessible->text(which);
    }
    static qsizetype DescriptionChanges(QObject *control)
    {
        return std::count_if(RecordedEvents.cbegin(), RecordedEvents.cend(), [control](const TRecordedEvent &e) {
            return e.Type == QAccessible::DescriptionChanged && e.Object == control;
        });
    }
};

void AccessibilityTest::everyFocusableControlHasAName()
{
    int checked = 0;
    for (QWidget *window : {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(AboutBox)}) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->focusPolicy() == Qt::NoFocus || control->window() != window)
                continue;
            QVERIFY2(!Text(control, QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            ++checked;
        }
    }
    QVERIFY(checked >= 15 + 46 + 5 + 2); // fields, buttons, check boxes, About box
}

void AccessibilityTest::fieldAndEmblemNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const auto row = [](const char *window, const char *control, const char *name) {
        QTest::addRow("%s.%s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control)
                                               << QString::fromUtf8(name);
    };
    row("Form1", "Edit1", "Ligne courante, rangée des accords");
    row("Form1", "Edit2", "Ligne courante, corde e");
    row("Form1", "Edit3", "Ligne courante, corde B");
    row("Form1", "Edit4", "Ligne courante, corde G");
    row("Form1", "Edit5", "Ligne courante, corde D");
    row("Form1", "Edit6", "Ligne courante, corde A");
    row("Form1", "Edit7", "Ligne courante, corde E");
    row("Form1", "Edit8", "Zone d'édition, rangée des accords");
    row("Form1", "Edit9", "Zone d'édition, corde e");
    row("Form1", "Edit10", "Zone d'édition, corde B");
    row("Form1", "Edit11", "Zone d'édition, corde G");
    row("Form1", "Edit12", "Zone d'édition, corde D");
    row("Form1", "Edit13", "Zone d'édition, corde A");
    row("Form1", "Edit14", "Zone d'édition, corde E");
    row("Form1", "console", "État du fichier");
    row("Form1", "Image1", "Emblème de Strumo");
    row("AboutBox", "Edit1", "Adresse du site web");
    row("AboutBox", "Image1", "Emblème de Strumo");
}

void AccessibilityTest::fieldAndEmblemNames()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget *root = window == QLatin1String("AboutBox") ? static_cast<QWidget *>(AboutBox) : Form.get();
    QCOMPARE(Text(Control(root, control), QAccessible::Name), name);
}

void AccessibilityTest::rowLabelsAreTheirFieldsBuddiesWithoutShortcut()
{
    for (int row = 0; row < RowCount; ++row) {
        auto *label = Control<QLabel>(Form.get(), QStringLiteral("Label%1").arg(3 + row));
        QWidget *field = Control(Form.get(), QStringLiteral("Edit%1").arg(8 + row));
        QCOMPARE(label->buddy(), field);
        QVERIFY(QKeySequence::mnemonic(label->text()).isEmpty());

        // The reader announces the field as labelled by the row's caption.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), label);
    }
}

void AccessibilityTest::chordButtonsDescribeTheirFingering()
{
    // The wording, on two chords of the palette.
    QCOMPARE(Text(Button("Button12"), QAccessible::Description),
             QStringLiteral("e 0, B 2, G 2, D 2, A 0, E non jouée"));
    QCOMPARE(Text(Button("Button45"), QAccessible::Description), QStringLiteral("e 0, B 0, G 6, D 7, A 7, E 5"));

    // Every button: its description read back gives the marks of the chord
    // named by its caption, string by string.
    for (int i = 0; i < ChordCount; ++i) {
        QPushButton *button = Button(qPrintable(QStringLiteral("Button%1").arg(12 + i)));
        const auto chord = std::find_if(ChordPalette.cbegin(), ChordPalette.cend(), [button](const TChordShape &c) {
            return FromWindows1252(c.ChordName) == button->text();
        });
        QVERIFY2(chord != ChordPalette.cend(), qPrintable(button->text()));
        const QStringList strings = Text(button, QAccessible::Description).split(QStringLiteral(", "));
        QCOMPARE(strings.size(), StringCount);
        for (int s = 0; s < StringCount; ++s) {
            const char mark = chord->FretMarks.at(static_cast<std::size_t>(s));
            const QString said = mark == '-' ? QStringLiteral("non jouée") : QString(QLatin1Char(mark));
            QCOMPARE(strings.at(s), QString(QLatin1Char(StringNames.at(static_cast<std::size_t>(s)))) +
                                        QLatin1Char(' ') + said);
        }
        QCOMPARE(Text(button, QAccessible::Name), button->text()); // still its caption
    }
}

void AccessibilityTest::consoleChangeIsAnnounced()
{
    QLineEdit *console = Field("console");
    RecordedEvents.clear();
    TOpenDialog::SetNextCancel();
    Button("Button4")->click(); // Fichier de sortie, cancelled
    QCOMPARE(console->text(), QStringLiteral("attention, pas de fichier !"));
    QCOMPARE(DescriptionChanges(console), 1);
    QCOMPARE(Text(console, QAccessible::Description), console->text());
    QCOMPARE(Text(console, QAccessible::Name), QStringLiteral("État du fichier"));

    // The same message again is told again.
    TOpenDialog::SetNextCancel();
    Button("Button4")->click();
    QCOMPARE(DescriptionChanges(console), 2);

    // Typing into console is the user's own doing: nothing is announced.
    RecordedEvents.clear();
    QTest::keyClicks(console, QStringLiteral("x"));
    QCOMPARE(DescriptionChanges(console), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
