// How long the main window takes to come up, against a bare Qt window holding
// as many plain buttons as the main window has controls. Both are built and
// shown offscreen, one after the other, in this run. The file dialog of the
// main window is answered "cancel" in advance, as a user would at once.
#include "benchmarks/OffscreenMain.h"
#include "tests/ui/TestDialogs.h"
#include "ui/qt/Unit1.h"

#include <QPushButton>

namespace {

constexpr int ControlCount = 83;

void BareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(700, 500);
        for (int i = 0; i < ControlCount; ++i)
            new QPushButton(QStringLiteral("A"), &window);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

void MainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        TestDialogs().SetNextCancel();
        TForm1 form(nullptr, TestDialogs());
        form.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(MainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunOffscreen(argc, argv, {{"MainWindow", "BareWindow"}});
}
