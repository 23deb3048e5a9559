/*
 * Gives each scenario a fresh probe and scratch folder, and turns steps on the main window into
 * probe calls. SetUp prepares both before the scenario's body, which then starts the program once,
 * with or without a file, before touching any control. TearDown closes the windows, then removes
 * the folder.
 */
#include "tests/scenarios/Scenario.h"

#include "ui/layout/MainWindowLayout.h"

#include <random>

void TScenario::SetUp()
{
    std::random_device random;
    // The random suffix keeps scenarios running at the same time in separate folders.
    Scratch = std::filesystem::temp_directory_path() / ("strumo-scenario-" + std::to_string(random()));
    std::filesystem::create_directories(Scratch);
    Probe = MakeWindowProbe();
    Files = Probe->FileFolder(Scratch);
    const testing::TestInfo &test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string why = Probe->CannotHold(std::string(test.test_suite_name()) + "." + test.name());
    // A skip here keeps the body from running; TearDown still runs.
    if (!why.empty())
        GTEST_SKIP() << why;
}

void TScenario::TearDown()
{
    Probe.reset(); // the windows first: they may hold the output file open
    std::error_code ignored;
    // With the error code passed, a failed removal neither throws nor fails the scenario.
    std::filesystem::remove_all(Scratch, ignored);
}

void TScenario::StartWithoutFile()
{
    Probe->Start({});
}

std::filesystem::path TScenario::StartWithFile(std::string_view name)
{
    const std::filesystem::path path = ScratchFile(name);
    Probe->Start(Spelled(path));
    return path;
}

std::filesystem::path TScenario::ScratchFile(std::string_view name) const
{
    return Files / std::filesystem::path(name);
}

std::string TScenario::Spelled(const std::filesystem::path &path)
{
    const std::u8string spelled = path.u8string();
    // Copied byte by byte, since char8_t strings do not convert to std::string.
    return {spelled.begin(), spelled.end()};
}

void TScenario::Tick(std::string_view box, bool ticked)
{
    // A click toggles the box, so one already as wanted is left alone.
    if (Ticked(box) != ticked)
        Click(box);
}

TRows TScenario::LineView() const
{
    TRows rows;
    for (int row = 0; row < RowCount; ++row)
        rows[static_cast<std::size_t>(row)] = Text(Layout::LineViewFields[static_cast<std::size_t>(row)]);
    return rows;
}

TRows TScenario::EditZone() const
{
    TRows rows;
    for (int row = 0; row < RowCount; ++row)
        rows[static_cast<std::size_t>(row)] = Text(Layout::EditZoneFields[static_cast<std::size_t>(row)]);
    return rows;
}

void TScenario::TypeEditZone(const TRows &cells)
{
    // The field's own input rules apply, so it may keep less than its cell.
    for (int row = 0; row < RowCount; ++row)
        Paste(Layout::EditZoneFields[static_cast<std::size_t>(row)], cells[static_cast<std::size_t>(row)]);
}
