#pragma once

#include "editing/Tablature.h"
#include "tests/scenarios/WindowProbe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Base of the behaviour scenarios: a fresh probe of the front-end under test
// for each scenario, a scratch folder of its own, and the short-hands the
// scenarios read like a person's steps with.
class TScenario : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public: // also to the steps a scenario keeps in its tables
    // The main window, its start-up dialog cancelled: no output file.
    void StartWithoutFile();
    // The main window, its start-up dialog answered with the file `name` of
    // the scratch folder; returns the file's path.
    std::filesystem::path StartWithFile(std::string_view name);

    // A file of the scratch folder, not created.
    std::filesystem::path ScratchFile(std::string_view name) const;
    // What a path looks like to the probe's dialogs and in console (UTF-8 and
    // Windows-1252 agree on the ASCII names the scenarios use).
    static std::string Spelled(const std::filesystem::path &path);
    // The whole file, byte for byte; empty when it does not exist.
    std::string FileBytes(const std::filesystem::path &path) const { return Probe->FileBytes(path); }

    // The main window's controls.
    void Click(std::string_view control) { Probe->Click(MainWindow, control); }
    void Paste(std::string_view control, std::string_view text) { Probe->Paste(MainWindow, control, text); }
    std::string Text(std::string_view control) const { return Probe->TextOf(MainWindow, control); }
    bool Ticked(std::string_view control) const { return Probe->IsTicked(MainWindow, control); }
    void Tick(std::string_view box, bool ticked);
    // Edit1 to Edit7, the pending line as shown.
    TRows LineView() const;
    // Edit8 to Edit14, the entry zone.
    TRows EditZone() const;
    // Fills the entry zone, row 0 first.
    void TypeEditZone(const TRows &cells);

    std::unique_ptr<TWindowProbe> Probe;

private:
    std::filesystem::path Scratch; // on the disk, removed at the end
    std::filesystem::path Files;   // where the probe keeps the scenario's files
};
