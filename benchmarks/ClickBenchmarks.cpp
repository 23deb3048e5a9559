// What a click costs through the window, offscreen, from the click to the
// repainted line (the click, then the event loop's pass that paints it):
//  - the chord "Am" clicked with "Ajout Auto" ticked, against a floor window
//    whose button appends the same column to the same seven fields;
//  - "Accepter la modification manuelle" on a row of 10^3, 10^4 and
//    FieldLimit characters pasted into the e row, against the floor window
//    putting the same seven rows into its fields; the cost per character
//    beside shows whether growth is linear. The paste itself is not timed.
//    Beside them, the program's own share: the pasted row turned into
//    Windows-1252;
//  - the slowest accept there can be: all seven rows FieldLimit long, with
//    the process's peak resident memory (peak_rss_MiB) once it has run.
#include "benchmarks/ManualTiming.h"
#include "benchmarks/OffscreenMain.h"
#include "tests/ui/TestDialogs.h"
#include "ui/qt/Controls.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int Rows = 7;

std::array<QLineEdit *, Rows> LineView(const QWidget &form)
{
    std::array<QLineEdit *, Rows> fields{};
    for (int row = 0; row < Rows; ++row)
        fields[row] = ControlNamed<QLineEdit>(&form, "Edit" + std::to_string(row + 1));
    return fields;
}

// Counts the paints of one field, to check that a measured click does reach
// the screen rather than stop at a text nobody paints.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget *field) : QObject(field) { field->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// One click and the event loop's pass that repaints what it changed.
void ClickAndRepaint(QPushButton *button)
{
    button->click();
    QCoreApplication::processEvents();
}

void RequireRepaint(QPushButton *button, QWidget *field)
{
    const auto *counter = new TPaintCounter(field);
    ClickAndRepaint(button);
    if (counter->Paints == 0) {
        std::fprintf(stderr, "a click did not repaint %s\n", qPrintable(field->objectName()));
        std::exit(1);
    }
}

// The main window with no output file, shown and settled.
class TShownForm : public TForm1 {
public:
    TShownForm() : TForm1(nullptr, TestDialogs())
    {
        show();
        QCoreApplication::processEvents();
    }
};

// The floor: a bare window with the same seven fields (font, size, colours)
// and one button, whose click runs `OnClick`.
class TFloorWindow : public QWidget {
public:
    TFloorWindow()
    {
        resize(700, 500);
        for (int row = 0; row < Rows; ++row)
            Fields[row] = MakeEdit(this, "Field", {8, 56 + 24 * row, 657, 24}, Look::FontFor(TFontRole::Tablature));
        Button = new QPushButton(QStringLiteral("Am"), this);
        Button->setGeometry(8, 8, 33, 25);
        connect(Button, &QPushButton::clicked, this, [this] { OnClick(); });
        show();
        QCoreApplication::processEvents();
    }

    void Show(int row, const QString &text)
    {
        Fields[row]->setText(text);
        Fields[row]->setCursorPosition(0);
    }

    QPushButton *Button;
    std::array<QLineEdit *, Rows> Fields;
    std::function<void()> OnClick;
};

void ChordClick(benchmark::State &state)
{
    TestDialogs().SetNextCancel();
    TShownForm form;
    ControlNamed<QCheckBox>(&form, "CheckBox3")->setChecked(true); // "Ajout Auto"
    QPushButton *am = ControlNamed<QPushButton>(&form, "Button19");
    RequireRepaint(am, LineView(form)[1]);
    for (auto _ : state)
        ClickAndRepaint(am);
}
BENCHMARK(ChordClick)->MinWarmUpTime(0.5)->Unit(benchmark::kMicrosecond);

// What "Am" appends (name on, no blank, no arpeggio), starting again at the
// same width limit.
void FloorClick(benchmark::State &state)
{
    static const std::array<QString, Rows> column = {
        QStringLiteral("Am"), QStringLiteral("0-"), QStringLiteral("1-"), QStringLiteral("2-"),
        QStringLiteral("2-"), QStringLiteral("0-"), QStringLiteral("--")};
    TFloorWindow window;
    std::array<QString, Rows> rows;
    window.OnClick = [&] {
        const bool full = rows[0].size() + column[0].size() >= 80;
        for (int row = 0; row < Rows; ++row) {
            if (full)
                rows[row].clear();
            rows[row] += column[row];
            window.Show(row, rows[row]);
        }
    };
    RequireRepaint(window.Button, window.Fields[1]);
    for (auto _ : state)
        ClickAndRepaint(window.Button);
}
BENCHMARK(FloorClick)->MinWarmUpTime(0.5)->Unit(benchmark::kMicrosecond);

QString Pasted(const QString &unit, qsizetype length)
{
    return unit.repeated(length / unit.size() + 1).left(length);
}

// Pastes `unit` repeated to `state.range(0)` characters into the e row, then
// times the click on "Accepter la modification manuelle" and its repaint.
void AcceptPasted(benchmark::State &state, const QString &unit)
{
    const qsizetype length = state.range(0);
    TestDialogs().SetNextCancel();
    TShownForm form;
    const auto fields = LineView(form);
    QPushButton *accept = ControlNamed<QPushButton>(&form, "Button11");
    const QString pasted = Pasted(unit, length);
    const double seconds = TimeEach(
        state,
        [&] {
            for (QLineEdit *field : fields)
                field->clear();
            fields[1]->setText(pasted);
            QCoreApplication::processEvents();
        },
        [&] { ClickAndRepaint(accept); });
    state.counters["ns_per_char"] = NanosecondsEach(state, seconds, static_cast<double>(length));
}

// Each size first runs untimed for a while: the first large texts of a
// process cost page faults that later ones do not, whichever side comes first.
void PasteSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1'000)->Arg(10'000)->Arg(FieldLimit)->MinWarmUpTime(1)->UseManualTime();
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(AcceptPasted, tablature, QStringLiteral("0-2-3-"))->Apply(PasteSizes);
// A decomposed "é" (e and a combining acute) in every six characters.
BENCHMARK_CAPTURE(AcceptPasted, decomposed_accents, QStringLiteral("e\u0301-2-3"))->Apply(PasteSizes);

// Every row of the pending line as long as a field takes: the slowest the
// accept can be. Run alone, peak_rss_MiB is the most memory it takes.
void AcceptSevenFullRows(benchmark::State &state)
{
    TestDialogs().SetNextCancel();
    TShownForm form;
    const auto fields = LineView(form);
    QPushButton *accept = ControlNamed<QPushButton>(&form, "Button11");
    const QString full = Pasted(QStringLiteral("0-2-3-"), FieldLimit);
    const double seconds = TimeEach(
        state,
        [&] {
            for (QLineEdit *field : fields)
                field->setText(full);
            QCoreApplication::processEvents();
        },
        [&] { ClickAndRepaint(accept); });
    state.counters["ns_per_char"] = NanosecondsEach(state, seconds, double{Rows} * FieldLimit);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(AcceptSevenFullRows)->MinWarmUpTime(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program's own share of the accept: the pasted row into Windows-1252.
void ConvertPasted(benchmark::State &state, const QString &unit)
{
    const qsizetype length = state.range(0);
    const QString pasted = Pasted(unit, length);
    const double seconds = TimeEach(
        state, [] {}, [&] { benchmark::DoNotOptimize(ToWindows1252(pasted)); });
    state.counters["ns_per_char"] = NanosecondsEach(state, seconds, static_cast<double>(length));
}
BENCHMARK_CAPTURE(ConvertPasted, tablature, QStringLiteral("0-2-3-"))->Apply(PasteSizes);
BENCHMARK_CAPTURE(ConvertPasted, decomposed_accents, QStringLiteral("e\u0301-2-3"))->Apply(PasteSizes);

// The same seven rows the accepted tablature paste leaves: the pasted row,
// spaces above it, "-" below it.
void FloorAccept(benchmark::State &state)
{
    const qsizetype length = state.range(0);
    TFloorWindow window;
    const QString pasted = Pasted(QStringLiteral("0-2-3-"), length);
    const QString spaces(length, QLatin1Char(' '));
    const QString dashes(length, QLatin1Char('-'));
    window.OnClick = [&] {
        for (int row = 0; row < Rows; ++row)
            window.Show(row, row == 0 ? spaces : (row == 1 ? pasted : dashes));
    };
    const double seconds = TimeEach(
        state,
        [&] {
            for (QLineEdit *field : window.Fields)
                field->clear();
            window.Fields[1]->setText(pasted);
            QCoreApplication::processEvents();
        },
        [&] { ClickAndRepaint(window.Button); });
    state.counters["ns_per_char"] = NanosecondsEach(state, seconds, static_cast<double>(length));
}
BENCHMARK(FloorAccept)->Apply(PasteSizes);

} // namespace

int main(int argc, char **argv)
{
    std::vector<TRatio> ratios{{"ChordClick", "FloorClick"}};
    for (const std::string &length : {std::string("1000"), std::string("10000"), std::to_string(FieldLimit)})
        ratios.emplace_back(std::string("AcceptPasted/tablature/") + length + "/manual_time",
                            std::string("FloorAccept/") + length + "/manual_time");
    return RunOffscreen(argc, argv, ratios);
}
