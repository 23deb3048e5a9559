/*
 * Sets up the Qt application, then exits with the main window run's result.
 */
#include "ui/qt/StartUp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    KeepNoRuntimeFolder();
    TQtArguments qtArguments(argc, argv);
    QApplication application(qtArguments.Count, qtArguments.Values);
    return RunMainWindow();
}
