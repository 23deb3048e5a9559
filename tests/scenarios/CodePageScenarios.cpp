// Characters from outside the code page, as a guitarist pastes them from a
// web page, a chat or a terminal, or types them: every field shows at once
// exactly what the file will get.
#include "tests/scenarios/Scenario.h"

#include "output/TablatureFormat.h"
#include "tests/crossing/CodePageCases.h"

#include <string>

// Through the clipboard into the e string's field, and typed (or pasted) into
// the annotation's: each field shows the text as the file gets it, before
// the column is added; the file then gets exactly that.
TEST_F(TScenario, CharactersOutsideTheCodePageShowAsTheFileGetsThem)
{
    const std::filesystem::path path = StartWithFile("code-page.txt");
    std::string file = BannerLine();
    for (const TCodePageCase &c : CodePageCases) {
        SCOPED_TRACE(c.Name);
        Probe->PasteUnicode(MainWindow, "Edit9", c.Input);
        const std::u16string shown = CodePageText(c.Written);
        EXPECT_EQ(Probe->ShownText(MainWindow, "Edit9"), shown);
        EXPECT_EQ(Text("Edit9"), c.Written);
        if (c.Typed) {
            Probe->Focus(MainWindow, "Edit8");
            Probe->TypeUnicode(c.Input);
        } else {
            Probe->PasteUnicode(MainWindow, "Edit8", c.Input);
        }
        EXPECT_EQ(Probe->ShownText(MainWindow, "Edit8"), shown);
        Click("Button2");
        Click("Button9");
        const std::string written(c.Written);
        file += LineBlock({written, written, std::string(written.size(), '-'), std::string(written.size(), '-'),
                           std::string(written.size(), '-'), std::string(written.size(), '-'),
                           std::string(written.size(), '-')});
        EXPECT_EQ(FileBytes(path), file);
    }
    EXPECT_TRUE(Probe->TakeShownBoxes().empty());
}
