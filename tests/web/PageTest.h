#pragma once

#include "tests/web/WebProbe.h"

#include "ui/layout/MainWindowLayout.h"

#include <gtest/gtest.h>

// A fresh page for each test, and the short-hands its steps read with.
class PageTest : public testing::Test {
protected:
    TWebProbe Page;

    void Click(std::string_view control) { Page.Click(MainWindow, control); }
    TRows LineView() const
    {
        TRows rows;
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] = Page.TextOf(MainWindow, Layout::LineViewFields[row]);
        return rows;
    }
    void CloseFile()
    {
        Page.AnswerNextConfirmation(true);
        Click("Button5"); // "Fermer"
    }
};
