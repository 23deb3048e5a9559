// The Qt text crossing against the cases every crossing must pass.
#include "tests/crossing/CrossingCases.h"
#include "ui/qt/TextCodec.h"

#include <QTest>

#include <string>

namespace {

// The length is passed along because a view need not end in a zero, and a zero inside the text
// must not cut it short.
QString AsQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray Bytes(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

} // namespace

class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    void textBecomesItsBytes_data();
    void textBecomesItsBytes();
    void everyByteIsItsCharacterBothWays();
    void aMegabyteOfTextComposesAsAWhole();
};

void TextCodecTest::textBecomesItsBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Each shared case becomes a row of its own, so a failure is reported under the case's name.
    for (const TCrossingCase &crossingCase : CrossingCases)
        QTest::newRow(crossingCase.Name) << AsQString(crossingCase.Text) << Bytes(crossingCase.Bytes);
}

void TextCodecTest::textBecomesItsBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ToWindows1252(text)), bytes);
}

// Checks each byte alone, then all of them joined, so that a character which converts well by
// itself but is changed by its neighbours is caught too.
void TextCodecTest::everyByteIsItsCharacterBothWays()
{
    std::string allBytes;
    std::string written;
    QString allCharacters;
    for (std::size_t byte = 0; byte < Windows1252Characters.size(); ++byte) {
        // Built with an explicit length of one, so that byte 0 is a real character and not an
        // empty string.
        const std::string one(1, static_cast<char>(byte));
        const QString character(QChar(Windows1252Characters[byte]));
        QCOMPARE(FromWindows1252(one), character);
        // The way back is compared with ByteWritten, not with the byte itself, so the table of
        // cases decides what each character is written as.
        QCOMPARE(ToWindows1252(character), ByteWritten(byte));
        allBytes += one;
        written += ByteWritten(byte);
        allCharacters += character;
    }
    QCOMPARE(FromWindows1252(allBytes), allCharacters);
    QCOMPARE(ToWindows1252(allCharacters), written);
}

void TextCodecTest::aMegabyteOfTextComposesAsAWhole()
{
    const TLongText longText = MegabyteOfText();
    QCOMPARE(QByteArray::fromStdString(ToWindows1252(AsQString(longText.Text))), Bytes(longText.Bytes));
}

// Only text is converted here, so the test runs without a display.
QTEST_GUILESS_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
