#include "ui/qt/StartUp.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

// Qt's own command-line options do not reach Qt: the program is started here
// as main() starts it, with some of them on its command line.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void qtIsGivenTheProgramNameAlone();
    void qtOptionsAreNotObeyed();
    void qtEnvironmentVariablesStillAre();
    void anEmptyCommandLineStaysEmpty();
};

namespace {

char ProgramName[] = "strumo";
char Reverse[] = "-reverse";
char StyleOption[] = "-style";
char Windows[] = "windows";
char *CommandLine[] = {ProgramName, Reverse, StyleOption, Windows, nullptr};

} // namespace

void CommandLineTest::qtIsGivenTheProgramNameAlone()
{
    QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("strumo")});
}

void CommandLineTest::qtOptionsAreNotObeyed()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY2(QApplication::style()->name() != QLatin1String("windows"), qPrintable(QApplication::style()->name()));
}

void CommandLineTest::qtEnvironmentVariablesStillAre()
{
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

void CommandLineTest::anEmptyCommandLineStaysEmpty()
{
    char *none[] = {nullptr};
    const TQtArguments arguments(0, none);
    QCOMPARE(arguments.Count, 0);
    QCOMPARE(arguments.Values[0], nullptr);
}

int main(int argc, char *argv[])
{
    TQtArguments qtArguments(4, CommandLine);
    QApplication application(qtArguments.Count, qtArguments.Values);
    CommandLineTest test;
    // The test's own options (-o, a function name) go to Qt Test only.
    return QTest::qExec(&test, argc, argv);
}

#include "CommandLineTest.moc"
