#include "ui/qt/StartUp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    TQtArguments qtArguments(argc, argv);
    QApplication application(qtArguments.Count, qtArguments.Values);
    return RunMainWindow();
}
