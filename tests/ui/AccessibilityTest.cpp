// The recorder below is a bridge plugin linked into this test, as a screen
// reader's bridge would be loaded: it sees every accessibility event.
#define QT_STATICPLUGIN

#include "tests/ui/TableMatch.h"

#include "editing/ChordPalette.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/qt/Accessibility.h"
#include "ui/layout/PanelNames.h"
#include "ui/layout/SpokenNames.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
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
    void fieldsKeepTheirOwnNames();
    void symbolCaptionsHaveSpokenNames_data();
    void symbolCaptionsHaveSpokenNames();
    void chordButtonsDescribeTheirFingering();
    void panelsAreGroupsInAWindow();
    void statusIsAnnouncedOnce();
    void statusWaitsForTheBoxItOpened();

private:
    static QString Text(QObject *control, QAccessible::Text which)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        return accessible == nullptr ? QString() : accessible->text(which);
    }
    static QAccessible::Role Role(QObject *control) { return QAccessible::queryAccessibleInterface(control)->role(); }
    QLabel *Notice() const { return ChildNamed<QLabel>(Form.get(), QStringLiteral("StatusNotice")); }
    // How often the status notice appeared, and so was spoken, since the last clear.
    static qsizetype Announcements(QObject *notice)
    {
        return std::count_if(RecordedEvents.cbegin(), RecordedEvents.cend(), [notice](const TRecordedEvent &e) {
            return e.Type == QAccessible::ObjectShow && e.Object == notice;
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
    QVERIFY(checked >= CountInBothWindows({TControlKind::Edit, TControlKind::Button, TControlKind::CheckBox}));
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
    row("Form1", "Edit2", "Ligne courante, corde e, mi aigu");
    row("Form1", "Edit3", "Ligne courante, corde B, si");
    row("Form1", "Edit4", "Ligne courante, corde G, sol");
    row("Form1", "Edit5", "Ligne courante, corde D, ré");
    row("Form1", "Edit6", "Ligne courante, corde A, la");
    row("Form1", "Edit7", "Ligne courante, corde E, mi grave");
    row("Form1", "Edit8", "Zone d'édition, rangée des accords");
    row("Form1", "Edit9", "Zone d'édition, corde e, mi aigu");
    row("Form1", "Edit10", "Zone d'édition, corde B, si");
    row("Form1", "Edit11", "Zone d'édition, corde G, sol");
    row("Form1", "Edit12", "Zone d'édition, corde D, ré");
    row("Form1", "Edit13", "Zone d'édition, corde A, la");
    row("Form1", "Edit14", "Zone d'édition, corde E, mi grave");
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
    QCOMPARE(Text(ControlNamed<QWidget>(root, control.toStdString()), QAccessible::Name), name);
}

void AccessibilityTest::fieldsKeepTheirOwnNames()
{
    // A label tied to a field would give the reader its caption ("e |") in
    // place of the field's own name.
    for (QLineEdit *field : Form->findChildren<QLineEdit *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY2(accessible->relations(QAccessible::Label).isEmpty(), qPrintable(field->objectName()));
    }
    for (QLabel *label : Form->findChildren<QLabel *>())
        QCOMPARE(label->buddy(), nullptr);
}

void AccessibilityTest::symbolCaptionsHaveSpokenNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    const auto row = [](const char *control, const char *caption, const char *name) {
        QTest::addRow("%s", control) << QString::fromLatin1(control) << QString::fromUtf8(caption)
                                     << QString::fromUtf8(name);
    };
    row("Button2", "! &Ajouter", "! Ajouter la colonne");
    row("Button3", "Ajouter &blancs --", "Ajouter blancs --, une colonne vide");
    row("Button8", "Ajouter barre |", "Ajouter barre |, une barre de mesure");
    row("Button9", "Nouvelle ligne...", "Nouvelle ligne...");
    row("Button10", "<-- &Retour arriere", "<-- Retour arriere, efface le dernier caractère");
    row("Button12", "A", "A, A majeur");
    row("Button43", "C/B", "C/B, C sur B");
    row("Button35", "C#", "C#, C dièse");
    row("Button34", "Bb", "Bb, B bémol");
    row("Button33", "Ab", "Ab, A bémol");
    row("Button36", "Eb", "Eb, E bémol");
    row("Button46", "B?", "B?, B point d'interrogation");
    row("Button19", "Am", "Am, A mineur");
    row("Button26", "A7", "A7, A sept");
    row("Button38", "Bm7", "Bm7, B mineur sept");
    row("Button41", "Asus2", "Asus2, A sus deux");
    row("Button45", "Aadd9", "Aadd9, A add neuf");
    row("Button1", "Rafraichir", "Rafraichir");
}

void AccessibilityTest::symbolCaptionsHaveSpokenNames()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QPushButton *button = Button(qPrintable(control));
    QCOMPARE(button->text(), caption); // what a sighted user sees stays
    QCOMPARE(Text(button, QAccessible::Name), name);
}

void AccessibilityTest::chordButtonsDescribeTheirFingering()
{
    // The wording, on two chords of the palette.
    QCOMPARE(Text(Button("Button12"), QAccessible::Description),
             QStringLiteral("mi aigu 0, si 2, sol 2, ré 2, la 0, mi grave non jouée"));
    QCOMPARE(Text(Button("Button45"), QAccessible::Description),
             QStringLiteral("mi aigu 0, si 0, sol 6, ré 7, la 7, mi grave 5"));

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
            const std::string_view stringName = Layout::SpokenStringNames.at(static_cast<std::size_t>(s));
            QCOMPARE(strings.at(s), FromWindows1252(std::string(stringName)) + QLatin1Char(' ') + said);
        }
        QCOMPARE(Text(button, QAccessible::Name),
                 button->text() + QStringLiteral(", ") +
                     FromWindows1252(SpokenChordName(ToWindows1252(button->text()))));
    }
}

void AccessibilityTest::panelsAreGroupsInAWindow()
{
    // A frame would be taken for a window of its own, inactive, around the
    // focused control: the reader would then say nothing of it.
    QCOMPARE(Role(Form.get()), QAccessible::Window);
    QCOMPARE(Text(Form.get(), QAccessible::Name), Form->windowTitle());
    QVERIFY(QAccessible::queryAccessibleInterface(Form.get())->state().active);
    for (QWidget *window : {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(AboutBox)}) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (dynamic_cast<TPanel *>(widget) != nullptr) // TPanel has no meta-object of its own
                QCOMPARE(Role(widget), QAccessible::Grouping);
        }
    }
    // Each panel of the main window is heard by its name as the focus enters it.
    for (const Layout::TSpokenName &panel : Layout::Form1PanelNames)
        QCOMPARE(Text(Form->findChild<QWidget *>(NameOf(panel.Control)), QAccessible::Name),
                 FromWindows1252(std::string(panel.Name)));
    QCOMPARE(Role(Notice()), QAccessible::Notification);
    QCOMPARE(Notice()->size(), QSize(0, 0)); // nobody sees it
}

void AccessibilityTest::statusIsAnnouncedOnce()
{
    QLineEdit *console = Field("console");
    QTemporaryDir folder;
    RecordedEvents.clear();
    TestDialogs().SetNextFileName(folder.filePath(QStringLiteral("t.txt")));
    Button("Button4")->click(); // Fichier de sortie
    QTRY_COMPARE(Announcements(Notice()), 1);
    QCOMPARE(Text(Notice(), QAccessible::Name), console->text());
    QVERIFY(console->text().endsWith(QString::fromUtf8(TextsOracle::Opened)));
    QCOMPARE(Text(console, QAccessible::Name), QStringLiteral("État du fichier"));
    QCOMPARE(Text(console, QAccessible::Description), QString()); // said once, by the notice

    // "Nouvelle ligne..." sets two messages in a row: only the last is said.
    RecordedEvents.clear();
    Button("Button9")->click();
    QTRY_COMPARE(Announcements(Notice()), 1);
    QCOMPARE(Text(Notice(), QAccessible::Name), QString::fromUtf8(TextsOracle::WritingDone));

    // The same message again is said again.
    Button("Button9")->click();
    QTRY_COMPARE(Announcements(Notice()), 2);

    // Typing into console is the user's own doing: nothing is announced.
    RecordedEvents.clear();
    QTest::keyClicks(console, QStringLiteral("x"));
    QTest::qWait(50);
    QCOMPARE(Announcements(Notice()), 0);
}

void AccessibilityTest::statusWaitsForTheBoxItOpened()
{
    // A file that cannot be opened: the error box is said first, then the
    // status, once the main window is back.
    TestDialogs().SetRecording(false);
    QTemporaryDir folder;
    RecordedEvents.clear();
    qsizetype shownWithBox = -1;
    TModalScript script({{"QMessageBox", [&shownWithBox, this](QWidget *box) {
                              QTest::qWait(50); // the status would have been shown by now
                              shownWithBox = Announcements(Notice());
                              static_cast<QDialog *>(box)->accept();
                          }}});
    TestDialogs().SetNextFileName(folder.filePath(QStringLiteral("absent/t.txt")));
    Button("Button4")->click();
    QVERIFY(script.Finished());
    TestDialogs().SetRecording(true);
    QCOMPARE(shownWithBox, 0);
    // The status waits for the window to be active again, as a window manager
    // makes it once the box is gone; the offscreen platform leaves that to us.
    QTest::qWait(50);
    if (!Form->isActiveWindow()) {
        QCOMPARE(Announcements(Notice()), 0);
        Form->activateWindow();
    }
    QTRY_COMPARE(Announcements(Notice()), 1);
    QCOMPARE(Text(Notice(), QAccessible::Name), QString::fromUtf8(TextsOracle::NoFile));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
