#include "tests/ui/UiTestSupport.h"

#include "ProgramInfo.h"
#include "editing/ChordPalette.h"
#include "ui/SingleLineField.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


// The main window as it starts: its controls, layout, colours and fonts.
class WindowLookTest : public TFormFixture {
    Q_OBJECT

public:
    WindowLookTest() : TFormFixture(TStart::Hidden) {}

private slots:
    void startsWithTheDescribedState();
    void layout_data();
    void layout();
    void coloursAndFonts();
    void panelsHaveALoweredOuterAndARaisedInnerBevel();
    void captions_data();
    void captions();
    void buttonsAreNeverDefaultButtons();
    void emblemDrawnAtIconSizeFromTopLeft();
    void helpCursorOverAbout();
    void maximizingOnlyEnlargesTheBackground();
};

void WindowLookTest::startsWithTheDescribedState()
{
    QCOMPARE(Form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(Form->windowTitle(), QStringLiteral("Strumo ") + QLatin1String(ProgramVersion));
    QVERIFY(!Form->isVisible());
    for (int i = 1; i <= 14; ++i)
        QVERIFY2(Control<QLineEdit>(Form.get(), QStringLiteral("Edit%1").arg(i))->text().isEmpty(),
                 qPrintable(QStringLiteral("Edit%1").arg(i)));
    QCOMPARE(Box("CheckBox1")->isChecked(), false); // Blancs Auto
    QCOMPARE(Box("CheckBox2")->isChecked(), true);  // Effacer Auto
    QCOMPARE(Box("CheckBox3")->isChecked(), false); // Ajout Auto
    QCOMPARE(Box("CheckBox4")->isChecked(), true);  // Inclure le nom
    QCOMPARE(Box("CheckBox5")->isChecked(), false); // Arpege
    for (QWidget *control : Form->findChildren<QWidget *>())
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(Form->findChild<TOpenDialog *>(QStringLiteral("OpenDialog1")) != nullptr);
}

void WindowLookTest::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    const auto row = [](const char *name, const char *parent, int x, int y, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(parent) << QRect(x, y, w, h);
    };
    row("Panel1", "Form1", 8, 248, 681, 241);
    row("Panel2", "Form1", 8, 8, 225, 233);
    row("Panel3", "Form1", 552, 8, 137, 233);
    row("Panel4", "Form1", 240, 8, 305, 233);

    row("Label1", "Panel1", 8, 8, 247, 13);
    row("Edit1", "Panel1", 8, 24, 657, 24);
    row("Edit2", "Panel1", 8, 56, 657, 24);
    row("Edit3", "Panel1", 8, 80, 657, 24);
    row("Edit4", "Panel1", 8, 104, 657, 24);
    row("Edit5", "Panel1", 8, 128, 657, 24);
    row("Edit6", "Panel1", 8, 152, 657, 24);
    row("Edit7", "Panel1", 8, 176, 657, 24);
    row("Button11", "Panel1", 320, 208, 185, 25);
    row("Button1", "Panel1", 512, 208, 153, 25);

    row("Label2", "Panel2", 80, 8, 73, 13);
    row("Label3", "Panel2", 8, 32, 10, 13);
    row("Label4", "Panel2", 8, 72, 11, 13);
    row("Label5", "Panel2", 8, 96, 12, 13);
    row("Label6", "Panel2", 8, 120, 13, 13);
    row("Label7", "Panel2", 8, 144, 13, 13);
    row("Label8", "Panel2", 8, 168, 12, 13);
    row("Label9", "Panel2", 8, 192, 12, 13);
    row("Edit8", "Panel2", 32, 32, 57, 24);
    row("Edit9", "Panel2", 32, 72, 57, 24);
    row("Edit10", "Panel2", 32, 96, 57, 24);
    row("Edit11", "Panel2", 32, 120, 57, 24);
    row("Edit12", "Panel2", 32, 144, 57, 24);
    row("Edit13", "Panel2", 32, 168, 57, 24);
    row("Edit14", "Panel2", 32, 192, 57, 24);
    row("CheckBox2", "Panel2", 128, 32, 81, 17);
    row("CheckBox1", "Panel2", 128, 48, 81, 17);
    row("Button2", "Panel2", 120, 72, 89, 25);
    row("Button3", "Panel2", 120, 104, 89, 25);
    row("Button8", "Panel2", 120, 136, 89, 25);
    row("Button10", "Panel2", 120, 168, 89, 25);
    row("Button9", "Panel2", 120, 200, 89, 25);

    row("Label10", "Panel3", 32, 8, 73, 13);
    row("Image1", "Panel3", 8, 48, 33, 33);
    row("console", "Panel3", 8, 88, 121, 21);
    row("Button4", "Panel3", 8, 136, 121, 17);
    row("Button5", "Panel3", 8, 160, 121, 17);
    row("Button6", "Panel3", 8, 184, 121, 17);
    row("Button7", "Panel3", 8, 208, 121, 17);

    row("Label12", "Panel4", 104, 8, 93, 13);
    row("CheckBox3", "Panel4", 16, 208, 73, 17);
    row("CheckBox4", "Panel4", 96, 208, 89, 17);
    row("CheckBox5", "Panel4", 192, 208, 65, 17);
    const int lefts[] = {16, 56, 96, 136, 176, 216, 256};
    const int tops[] = {40, 72, 104, 136, 168};
    for (int i = 0; i < 35; ++i) {
        const QByteArray name = "Button" + QByteArray::number(12 + i);
        row(name.constData(), "Panel4", lefts[i % 7], tops[i / 7], 33, 25);
    }
}

void WindowLookTest::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QWidget *control = Control(Form.get(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
}

void WindowLookTest::coloursAndFonts()
{
    ShowAndActivate(Form.get());
    QCOMPARE(Form->size(), QSize(700, 500));
    QCOMPARE(Form->pos(), QPoint(243, 155));
    QCOMPARE(Form->palette().color(QPalette::Window), QColor(0, 0, 0));
    const QColor gray(128, 128, 128), silver(192, 192, 192);
    QCOMPARE(Control(Form.get(), "Panel1")->palette().color(QPalette::Window), gray);
    QCOMPARE(Control(Form.get(), "Panel2")->palette().color(QPalette::Window), gray);
    QCOMPARE(Control(Form.get(), "Panel3")->palette().color(QPalette::Window), gray);
    QCOMPARE(Control(Form.get(), "Panel4")->palette().color(QPalette::Window), silver);
    for (const char *title : {"Label2", "Label10"}) {
        QLabel *label = Control<QLabel>(Form.get(), QLatin1String(title));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), silver);
    }
    QVERIFY(!Control(Form.get(), "Label4")->autoFillBackground()); // shows its panel's gray
    for (QLineEdit *field : Form->findChildren<QLineEdit *>()) {
        QCOMPARE(field->palette().color(QPalette::Base), silver);
        QVERIFY(!field->isReadOnly());
        QCOMPARE(field->maxLength(), FieldLimit + 1); // the program's longest row; a person gets FieldLimit
    }
    for (int i = 1; i <= 14; ++i) {
        const QFont font = Field(qPrintable(QStringLiteral("Edit%1").arg(i)))->font();
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pixelSize(), 13);
    }
    QCOMPARE(Field("console")->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(Field("console")->font().pixelSize(), 11);
    QCOMPARE(Button("Button9")->font().family(), QStringLiteral("MS Sans Serif"));

    // The six string rows line up as one monospaced block about 80 characters wide.
    const QFontMetrics metrics(Field("Edit2")->font());
    QVERIFY(QFontInfo(Field("Edit2")->font()).fixedPitch());
    const int eighty = metrics.horizontalAdvance(QString(80, QLatin1Char('-')));
    QVERIFY2(eighty > 600 && eighty <= 657, qPrintable(QString::number(eighty)));
}

void WindowLookTest::panelsHaveALoweredOuterAndARaisedInnerBevel()
{
    for (const char *name : {"Panel1", "Panel2", "Panel3", "Panel4"}) {
        QWidget *panel = Control(Form.get(), QLatin1String(name));
        const QImage image = panel->grab().toImage();
        const int right = image.width() - 1, bottom = image.height() - 1;
        const QColor dark = image.pixelColor(0, 0), light = image.pixelColor(right, bottom);
        QVERIFY2(dark.lightness() < light.lightness(), name);
        // outer: dark top-left, light bottom-right; inner: the other way round
        QCOMPARE(image.pixelColor(1, 1), light);
        QCOMPARE(image.pixelColor(right - 1, bottom - 1), dark);
        QCOMPARE(image.pixelColor(0, bottom / 2), dark);
        QCOMPARE(image.pixelColor(right, bottom / 2), light);
        QCOMPARE(image.pixelColor(right / 2, 2), panel->palette().color(QPalette::Window));
    }
}

void WindowLookTest::captions_data()
{
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text; };
    row("Label1", QStringLiteral("Ligne courante ( utiliser le bouton en bas si besoin ) :"));
    row("Label2", QStringLiteral("Zone d'edition :"));
    row("Label3", QStringLiteral("//"));
    row("Label4", QStringLiteral("e |"));
    row("Label5", QStringLiteral("B |"));
    row("Label6", QStringLiteral("G |"));
    row("Label7", QStringLiteral("D |"));
    row("Label8", QStringLiteral("A |"));
    row("Label9", QStringLiteral("E |"));
    row("Label10", QStringLiteral("Options fichier :"));
    row("Label12", QStringLiteral("Accords prédéfinis :"));
    row("Button1", QStringLiteral("Rafraichir"));
    row("Button2", QStringLiteral("! &Ajouter"));
    row("Button3", QStringLiteral("Ajouter &blancs --"));
    row("Button4", QStringLiteral("Fichier de &sortie"));
    row("Button5", QStringLiteral("Fermer"));
    row("Button6", QStringLiteral("&Quitter"));
    row("Button7", QStringLiteral("A &propos de"));
    row("Button8", QStringLiteral("Ajouter barre |"));
    row("Button9", QStringLiteral("Nouvelle ligne..."));
    row("Button10", QStringLiteral("<-- &Retour arriere"));
    row("Button11", QStringLiteral("Accepter la modification manuelle"));
    row("CheckBox1", QStringLiteral("Blancs Auto"));
    row("CheckBox2", QStringLiteral("Effacer Auto"));
    row("CheckBox3", QStringLiteral("Ajout Auto"));
    row("CheckBox4", QStringLiteral("Inclure le nom"));
    row("CheckBox5", QStringLiteral("Arpege"));
    for (int i = 0; i < ChordCount; ++i)
        row(qPrintable(QStringLiteral("Button%1").arg(12 + i)),
            FromWindows1252(ChordPalette[static_cast<std::size_t>(i)].ChordName));
}

void WindowLookTest::captions()
{
    QFETCH(QString, text);
    QObject *control = Control<QObject>(Form.get(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(control->property("text").toString(), text);
}

void WindowLookTest::buttonsAreNeverDefaultButtons()
{
    const auto buttons = Form->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 46);
    for (QPushButton *button : buttons) {
        QVERIFY(!button->isDefault());
        QVERIFY(button->autoDefault()); // Enter clicks the focused one
    }
}

void WindowLookTest::emblemDrawnAtIconSizeFromTopLeft()
{
    QLabel *image = Control<QLabel>(Form.get(), QStringLiteral("Image1"));
    const QPixmap emblem = image->pixmap();
    QVERIFY(!emblem.isNull());
    QCOMPARE(emblem.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!image->hasScaledContents());
    QCOMPARE(Form->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()); // the program's
}

void WindowLookTest::helpCursorOverAbout()
{
    QCOMPARE(Button("Button7")->cursor().shape(), Qt::WhatsThisCursor);
}

void WindowLookTest::maximizingOnlyEnlargesTheBackground()
{
    ShowAndActivate(Form.get());
    const QRect palette = Control(Form.get(), "Panel4")->geometry();
    Form->resize(900, 700); // as a dragged border would
    QTRY_COMPARE(Form->size(), QSize(700, 500));
    Form->showMaximized();
    QTRY_VERIFY(Form->isMaximized());
    QTRY_VERIFY(Form->width() > 700 || Form->height() > 500);
    QCOMPARE(Control(Form.get(), "Panel4")->geometry(), palette);
    QCOMPARE(Control(Form.get(), "Panel1")->geometry(), QRect(8, 248, 681, 241));
    QVERIFY(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(Form->windowFlags() & Qt::WindowMinimizeButtonHint);
}
QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
