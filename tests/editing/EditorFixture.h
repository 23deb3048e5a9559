#pragma once

#include "tests/editing/FakeView.h"
#include "tests/oracle/TextsOracle.h"

#include <gtest/gtest.h>

// An editor on a fake window, with no output file open.
class EditorTest : public ::testing::Test {
protected:
    TFakeView View;
    TEditor Editor{View};

    // A pending line `width` characters wide, made the way a user would: by
    // typing into the e row of the view and accepting it.
    void StartWithWidth(int width)
    {
        View.LineView = {};
        View.LineView[1] = std::string(width, 'x');
        Editor.Editing.AcceptManualEdit();
    }

    void Tick(TOption option, bool on) { View.Options[option] = on; }

    const TRows &Rows() const { return Editor.Editing.Line().Rows; }
    int Width() const { return Editor.Editing.Line().LineWidth; }

    bool Flushed() const
    {
        for (const std::string &message : View.ConsoleHistory)
            if (message == TextsOracle::NewLine)
                return true;
        return false;
    }
};

inline TStaffColumn Column(TRows cells) { return TStaffColumn{std::move(cells)}; }
