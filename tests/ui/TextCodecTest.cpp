#include "ui/TextCodec.h"

#include <QTest>

#include <string>

using namespace std::string_literals;

class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    void toWindows1252_data();
    void toWindows1252();
    void longTextComposesAsAWhole();
    void everyByteComesBackUnchanged();
    void undefinedBytesAreTheirC1Controls();
    void highBlockFollowsTheCodePage();
};

void TextCodecTest::toWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Am |-3-|") << QByteArray("Am |-3-|");
    QTest::newRow("latin-1 accents") << QStringLiteral("prédéfinis à") << QByteArray("pr\xe9" "d\xe9" "finis \xe0");
    QTest::newRow("decomposed e acute is composed first")
        << QStringLiteral("e\u0301") << QByteArray("\xe9");
    QTest::newRow("decomposed A ring") << QStringLiteral("A\u030A") << QByteArray("\xc5");
    QTest::newRow("euro and quotes from the 0x80 block")
        << QStringLiteral("\u20AC \u2018x\u2019 \u2026") << QByteArray("\x80 \x91x\x92 \x85");
    QTest::newRow("no byte for an arrow") << QStringLiteral("a\u2192b") << QByteArray("a?b");
    QTest::newRow("combining mark with no composed form")
        << QStringLiteral("q\u0301") << QByteArray("q?");
    QTest::newRow("one ? per character outside the BMP")
        << QStringLiteral("x\U0001D11Ey") << QByteArray("x?y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("C1 control with no byte of its own") << QString(QChar(0x0080)) << QByteArray("?");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TextCodecTest::toWindows1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ToWindows1252(text)), bytes);
}

void TextCodecTest::longTextComposesAsAWhole()
{
    // Long enough to be composed in many pieces, with decomposed letters on
    // every offset around the pieces' ends; then long runs with nothing below
    // U+0300: Cyrillic e with diaeresis, decomposed, and Hangul syllables as
    // their three jamo, where vowel and final consonant compose with what
    // comes before them.
    QString text;
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i) {
        const int kind = i % 4;
        text += kind == 0 ? QStringLiteral("e\u0301") : kind == 1 ? QStringLiteral("-")
              : kind == 2 ? QStringLiteral("A\u030A") : QStringLiteral("q\u0301");
        bytes += kind == 0 ? "\xe9" : kind == 1 ? "-" : kind == 2 ? "\xc5" : "q?";
    }
    text += QStringLiteral("\u0435\u0308").repeated(5000) + QStringLiteral("\u1100\u1161\u11A8").repeated(5000);
    bytes += QByteArray(10000, '?');
    QCOMPARE(QByteArray::fromStdString(ToWindows1252(text)), bytes);
}

void TextCodecTest::everyByteComesBackUnchanged()
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const QString text = FromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(ToWindows1252(text), all);
}

void TextCodecTest::undefinedBytesAreTheirC1Controls()
{
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QString text = FromWindows1252(std::string(1, static_cast<char>(byte)));
        QCOMPARE(text, QString(QChar(byte)));
    }
}

void TextCodecTest::highBlockFollowsTheCodePage()
{
    QCOMPARE(FromWindows1252("\x80"s), QStringLiteral("\u20AC"));
    QCOMPARE(FromWindows1252("\x8a\x9f"s), QStringLiteral("\u0160\u0178"));
    QCOMPARE(FromWindows1252("\xe9\xff"s), QStringLiteral("\u00E9\u00FF"));
    QCOMPARE(FromWindows1252("a\0b"s), QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
}

QTEST_GUILESS_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
