#pragma once

#include "benchmarks/RatioReporter.h"

#include <QApplication>

// Runs the window benchmarks on the offscreen platform, unless
// QT_QPA_PLATFORM asks for another, then prints the ratios.
inline int RunOffscreen(int argc, char **argv, const std::vector<TRatio> &ratios)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunWithRatios(argc, argv, ratios);
}
