// Every control of the two windows, its place, texts, colours, tab order and
// command, typed once here in UTF-8 and compared with the tables every
// front-end builds its windows from.
#include "ProgramInfo.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum TColourRole;
using enum TControlKind;
using enum TCommand;
using enum TArrowKeys;

// One control as a person sees it. Texts are UTF-8; the table holds
// Windows-1252, so each comparison also checks the table's byte escapes.
struct TExpected {
    // The tables below use designated initialisers, which must follow the order of these fields. A
    // field left out takes the default given here, and ExpectRow checks that default against the
    // control like a typed value, so leaving one out is a statement too.
    std::string_view Name;
    TControlKind Kind;
    std::string_view Parent;
    TRect Rect;
    std::string_view Text = {}; // followed at run time by Tail
    // Written in full because TCommand's enumerators are already opened by using enum, and its
    // None would clash with the None of TTextTail and TExtra.
    TTextTail Tail = TTextTail::None;
    TColourRole Colour = OfParent;
    TFontRole Font = TFontRole::Window;
    // Labels, images and the open dialog leave this out, which expects them to have no tab
    // position at all. Position 0 is a real one, the first inside its parent.
    int Tab = NoTab;
    // Edits expect MoveCaret, and the main window's buttons and check boxes expect CyclePanel; a
    // row that leaves this out expects the arrow keys to be Untouched.
    TArrowKeys Arrows = Untouched;
    bool Ticked = false;
    // The upper-case letter after '&' in the text, or 0 when the text has no '&'.
    char Accelerator = 0;
    TCommand Command = None;
    TExtra Extra = TExtra::None;
};

// Windows-1252 to UTF-8 for the characters the windows use (ASCII and the
// Latin-1 letters); anything else would be a mistyped escape.
std::string Utf8(std::string_view windows1252)
{
    // From 0xA0 up, a Windows-1252 byte equals its Unicode code point and becomes two UTF-8 bytes:
    // the top two bits go into the first, the low six into the second. 0xE9 gives 0xC0 | 3 = 0xC3
    // and 0x80 | 0x29 = 0xA9, the UTF-8 form of é. Bytes 0x80 to 0x9F do not map that way and are
    // reported.
    std::string utf8;
    for (const char c : windows1252) {
        // char may be signed, and 0xE9 would then be negative, pass the test for ASCII below and
        // be copied unconverted.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else if (byte >= 0xA0) {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            // The test is marked as failed but goes on without the byte. int{} makes the message
            // show its number instead of a raw character.
            ADD_FAILURE() << "unexpected byte " << int{byte};
        }
    }
    return utf8;
}

std::string TailText(TTextTail tail)
{
    // ChordName ends in the default with None and gives no text, because the name depends on the
    // button's argument, which is not known here. ExpectRow therefore leaves that tail out of its
    // text check.
    switch (tail) {
    case TTextTail::Version: return ProgramVersion; // 1.0.1 unless the build says otherwise
    case TTextTail::HomePage: return HomePageAddress;
    default: return {};
    }
}

// The main window, panel by panel.
// clang-format off
const TExpected MainWindow[] = {
    // The view of the pending line.
    {.Name = "Panel1", .Kind = Panel, .Parent = "Form1", .Rect = {8, 248, 681, 241}, .Colour = Gray, .Tab = 0},
    {.Name = "Label1", .Kind = Label, .Parent = "Panel1", .Rect = {8, 8, 247, 13},
     .Text = "Ligne courante ( utiliser le bouton en bas si besoin ) :"},
    {.Name = "Edit1", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 24, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 1, .Arrows = MoveCaret},
    {.Name = "Edit2", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 56, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 2, .Arrows = MoveCaret},
    {.Name = "Edit3", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 80, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 3, .Arrows = MoveCaret},
    {.Name = "Edit4", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 104, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 4, .Arrows = MoveCaret},
    {.Name = "Edit5", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 128, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 5, .Arrows = MoveCaret},
    {.Name = "Edit6", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 152, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 6, .Arrows = MoveCaret},
    {.Name = "Edit7", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 176, 657, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 7, .Arrows = MoveCaret},
    {.Name = "Button11", .Kind = Button, .Parent = "Panel1", .Rect = {320, 208, 185, 25},
     .Text = "Accepter la modification manuelle", .Colour = ButtonFace, .Tab = 8, .Arrows = CyclePanel,
     .Command = AcceptManualEdit},
    {.Name = "Button1", .Kind = Button, .Parent = "Panel1", .Rect = {512, 208, 153, 25}, .Text = "Rafraichir",
     .Colour = ButtonFace, .Tab = 0, .Arrows = CyclePanel, .Command = ShowLine},

    // The entry zone and the column commands.
    {.Name = "Panel2", .Kind = Panel, .Parent = "Form1", .Rect = {8, 8, 225, 233}, .Colour = Gray, .Tab = 1},
    {.Name = "Label2", .Kind = Label, .Parent = "Panel2", .Rect = {80, 8, 73, 13}, .Text = "Zone d'edition :",
     .Colour = Silver},
    {.Name = "Label3", .Kind = Label, .Parent = "Panel2", .Rect = {8, 32, 10, 13}, .Text = "//"},
    {.Name = "Label4", .Kind = Label, .Parent = "Panel2", .Rect = {8, 72, 11, 13}, .Text = "e |"},
    {.Name = "Label5", .Kind = Label, .Parent = "Panel2", .Rect = {8, 96, 12, 13}, .Text = "B |"},
    {.Name = "Label6", .Kind = Label, .Parent = "Panel2", .Rect = {8, 120, 13, 13}, .Text = "G |"},
    {.Name = "Label7", .Kind = Label, .Parent = "Panel2", .Rect = {8, 144, 13, 13}, .Text = "D |"},
    {.Name = "Label8", .Kind = Label, .Parent = "Panel2", .Rect = {8, 168, 12, 13}, .Text = "A |"},
    {.Name = "Label9", .Kind = Label, .Parent = "Panel2", .Rect = {8, 192, 12, 13}, .Text = "E |"},
    {.Name = "Edit8", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 32, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 0, .Arrows = MoveCaret},
    {.Name = "Edit9", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 72, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 1, .Arrows = MoveCaret},
    {.Name = "Edit10", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 96, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 2, .Arrows = MoveCaret},
    {.Name = "Edit11", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 120, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 3, .Arrows = MoveCaret},
    {.Name = "Edit12", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 144, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 4, .Arrows = MoveCaret},
    {.Name = "Edit13", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 168, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 5, .Arrows = MoveCaret},
    {.Name = "Edit14", .Kind = Edit, .Parent = "Panel2", .Rect = {32, 192, 57, 24}, .Colour = Silver,
     .Font = TFontRole::Tablature, .Tab = 6, .Arrows = MoveCaret},
    {.Name = "CheckBox2", .Kind = CheckBox, .Parent = "Panel2", .Rect = {128, 32, 81, 17}, .Text = "Effacer Auto",
     .Tab = 10, .Arrows = CyclePanel, .Ticked = true},
    {.Name = "CheckBox1", .Kind = CheckBox, .Parent = "Panel2", .Rect = {128, 48, 81, 17}, .Text = "Blancs Auto",
     .Tab = 9, .Arrows = CyclePanel},
    {.Name = "Button2", .Kind = Button, .Parent = "Panel2", .Rect = {120, 72, 89, 25}, .Text = "! &Ajouter",
     .Colour = ButtonFace, .Tab = 7, .Arrows = CyclePanel, .Accelerator = 'A', .Command = AddEntryColumn},
    {.Name = "Button3", .Kind = Button, .Parent = "Panel2", .Rect = {120, 104, 89, 25},
     .Text = "Ajouter &blancs --", .Colour = ButtonFace, .Tab = 8, .Arrows = CyclePanel, .Accelerator = 'B',
     .Command = AddBlankColumn},
    {.Name = "Button8", .Kind = Button, .Parent = "Panel2", .Rect = {120, 136, 89, 25}, .Text = "Ajouter barre |",
     .Colour = ButtonFace, .Tab = 11, .Arrows = CyclePanel, .Command = AddBarColumn},
    {.Name = "Button10", .Kind = Button, .Parent = "Panel2", .Rect = {120, 168, 89, 25},
     .Text = "<-- &Retour arriere", .Colour = ButtonFace, .Tab = 13, .Arrows = CyclePanel, .Accelerator = 'R',
     .Command = Backspace},
    {.Name = "Button9", .Kind = Button, .Parent = "Panel2", .Rect = {120, 200, 89, 25},
     .Text = "Nouvelle ligne...", .Colour = ButtonFace, .Tab = 12, .Arrows = CyclePanel, .Command = NewLine},

    // The output-file commands and the status field.
    {.Name = "Panel3", .Kind = Panel, .Parent = "Form1", .Rect = {552, 8, 137, 233}, .Colour = Gray, .Tab = 2},
    {.Name = "Label10", .Kind = Label, .Parent = "Panel3", .Rect = {32, 8, 73, 13}, .Text = "Options fichier :",
     .Colour = Silver},
    {.Name = "Image1", .Kind = Image, .Parent = "Panel3", .Rect = {8, 48, 33, 33}},
    {.Name = "console", .Kind = Edit, .Parent = "Panel3", .Rect = {8, 88, 121, 21}, .Text = "Charger un fichier !",
     .Colour = Silver, .Tab = 0, .Arrows = MoveCaret},
    {.Name = "Button4", .Kind = Button, .Parent = "Panel3", .Rect = {8, 136, 121, 17},
     .Text = "Fichier de &sortie", .Colour = ButtonFace, .Tab = 1, .Arrows = CyclePanel, .Accelerator = 'S',
     .Command = ChooseOutputFile},
    {.Name = "Button5", .Kind = Button, .Parent = "Panel3", .Rect = {8, 160, 121, 17}, .Text = "Fermer",
     .Colour = ButtonFace, .Tab = 2, .Arrows = CyclePanel, .Command = CloseOutputFile},
    {.Name = "Button6", .Kind = Button, .Parent = "Panel3", .Rect = {8, 184, 121, 17}, .Text = "&Quitter",
     .Colour = ButtonFace, .Tab = 3, .Arrows = CyclePanel, .Accelerator = 'Q', .Command = QuitProgram},
    {.Name = "Button7", .Kind = Button, .Parent = "Panel3", .Rect = {8, 208, 121, 17}, .Text = "A &propos de",
     .Colour = ButtonFace, .Tab = 4, .Arrows = CyclePanel, .Accelerator = 'P', .Command = ShowAboutBox,
     .Extra = TExtra::HelpPointer},

    // The chord palette; its 35 buttons follow from the grid below.
    {.Name = "Panel4", .Kind = Panel, .Parent = "Form1", .Rect = {240, 8, 305, 233}, .Colour = Silver, .Tab = 3},
    {.Name = "Label12", .Kind = Label, .Parent = "Panel4", .Rect = {104, 8, 93, 13}, .Text = "Accords prédéfinis :"},
    {.Name = "CheckBox3", .Kind = CheckBox, .Parent = "Panel4", .Rect = {16, 208, 73, 17}, .Text = "Ajout Auto",
     .Tab = 0, .Arrows = CyclePanel},
    {.Name = "CheckBox4", .Kind = CheckBox, .Parent = "Panel4", .Rect = {96, 208, 89, 17},
     .Text = "Inclure le nom", .Tab = 18, .Arrows = CyclePanel, .Ticked = true},
    {.Name = "CheckBox5", .Kind = CheckBox, .Parent = "Panel4", .Rect = {192, 208, 65, 17}, .Text = "Arpege",
     .Tab = 37, .Arrows = CyclePanel},

    {.Name = "OpenDialog1", .Kind = OpenDialog, .Parent = "Form1", .Rect = {},
     .Text = "Selectionne le fichier où mettre les tablatures"},
};
// clang-format on

// The palette's buttons, Button12 to Button46, row by row, left to right.
constexpr int ChordLefts[] = {16, 56, 96, 136, 176, 216, 256};
// Columns are 40 apart and rows 32. With buttons of 33 by 25, that leaves a gap of 7 both ways.
// Five rows of seven make the 35 buttons, so a change in the number of chords needs a change in
// this grid and in the captions.
constexpr int ChordTops[] = {40, 72, 104, 136, 168};
// Typed out again instead of being read from the chord palette, so that a chord moved there shows
// up as a wrong caption on a button here.
constexpr std::string_view ChordCaptions[5][7] = {
    {"A", "B", "C", "D", "E", "F", "G"},
    {"Am", "Bm", "Cm", "Dm", "Em", "Fm", "Gm"},
    {"A7", "B7", "C7", "D7", "E7", "F7", "G7"},
    {"Ab", "Bb", "C#", "Eb", "F#", "Bm7", "Am7"},
    {"Em7", "Asus2", "Csus2", "C/B", "Dsus2", "Aadd9", "B?"},
};

// The order in which the class declares its components.
const std::vector<std::string> DeclaredComponents = [] {
    // Built by a lambda that runs once, before the tests start. Runs of numbered names come from
    // range, single names are inserted between them. The labels go from Label10 to Label12, with
    // no Label11.
    std::vector<std::string> names{"Panel1", "Label1", "Button1"};
    // Both ends are included: "Edit", 1, 7 adds Edit1 to Edit7. It appends to names through a
    // reference, so the order of the calls is the order of the list.
    const auto range = [&names](const char *kind, int first, int last) {
        for (int i = first; i <= last; ++i)
            names.push_back(kind + std::to_string(i));
    };
    range("Edit", 1, 7);
    names.insert(names.end(), {"Panel2", "Label2"});
    range("Edit", 8, 14);
    range("Label", 3, 9);
    names.insert(names.end(), {"OpenDialog1", "Button2", "Button3", "CheckBox1", "CheckBox2", "Panel3", "Label10",
                               "console"});
    range("Button", 4, 11);
    names.insert(names.end(), {"Panel4", "Label12", "CheckBox3"});
    range("Button", 12, 28);
    // CheckBox4 falls between Button28 and Button29 here as it does in the tab order, which is why
    // the palette buttons are added in two runs.
    names.push_back("CheckBox4");
    range("Button", 29, 46);
    names.insert(names.end(), {"Image1", "CheckBox5"});
    return names;
}();

// clang-format off
const TExpected AboutBox[] = {
    {.Name = "Panel1", .Kind = Panel, .Parent = "AboutBox", .Rect = {8, 8, 281, 161}, .Colour = Gray, .Tab = 0},
    {.Name = "OKButton", .Kind = Button, .Parent = "AboutBox", .Rect = {111, 180, 75, 25}, .Text = "&OK",
     .Colour = ButtonFace, .Tab = 1, .Accelerator = 'O', .Command = CloseAboutBox,
     .Extra = TExtra::DefaultButton},
    {.Name = "Image1", .Kind = Image, .Parent = "Panel1", .Rect = {48, 16, 33, 33}},
    {.Name = "ProductName", .Kind = Label, .Parent = "Panel1", .Rect = {88, 16, 61, 13}, .Text = "JoV Strumo"},
    {.Name = "Version", .Kind = Label, .Parent = "Panel1", .Rect = {208, 16, 62, 13}, .Text = "Version ",
     .Tail = TTextTail::Version},
    {.Name = "Label1", .Kind = Label, .Parent = "Panel1", .Rect = {88, 32, 50, 13}, .Text = "Mars 2000"},
    // The rights notice: its name and wording are the program's own.
    {.Name = "Copyright", .Kind = Label, .Parent = "Panel1", .Rect = {88, 48, 150, 13},
     .Text = "Logiciel libre de droits"},
    {.Name = "Comments", .Kind = Label, .Parent = "Panel1", .Rect = {8, 72, 261, 26},
     .Text = "Enfin un logiciel gratuit qui permet simplement de coder des tablatures de guitare dans un fichier "
             "texte",
     .Extra = TExtra::WordWrap},
    {.Name = "Label2", .Kind = Label, .Parent = "Panel1", .Rect = {8, 104, 232, 13},
     .Text = "Amis guitaristes, n'hésitez pas à reporter les bugs."},
    {.Name = "Edit1", .Kind = Edit, .Parent = "Panel1", .Rect = {8, 128, 265, 21},
     .Text = "Viens voir mon site web au: ", .Tail = TTextTail::HomePage, .Colour = Silver, .Tab = 0,
     .Arrows = MoveCaret},
};
// clang-format on

void ExpectRow(std::span<const TControl> table, const TExpected &expected, int argument = 0)
{
    // Adds the control's name to any failure reported below; without it, a failure in the callers'
    // loops would not say which row it was about.
    SCOPED_TRACE(std::string(expected.Name));
    const TControl *control = FindControl(table, expected.Name);
    // The checks below follow the pointer, so a missing control has to end the function here.
    // ASSERT returns from ExpectRow alone: the caller's loop goes on to the next row, and one run
    // can report several missing controls.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind, expected.Kind);
    EXPECT_EQ(control->Parent, expected.Parent);
    EXPECT_EQ(control->Rect, expected.Rect);
    // The caption is converted to UTF-8 and not the expected text to Windows-1252, so a byte that
    // cannot be converted is reported too.
    EXPECT_EQ(Utf8(control->Caption), expected.Text);
    EXPECT_EQ(control->Tail, expected.Tail);
    // A chord button's text comes from its argument, so the palette test compares it with
    // ChordCaptions instead.
    if (expected.Tail != TTextTail::ChordName) {
        // Both sides stay in Windows-1252 here. For "Version " the expected text is the caption
        // followed by ProgramVersion; with no tail it is the caption as it stands, '&' included.
        EXPECT_EQ(TextOf(*control), std::string(control->Caption) + TailText(expected.Tail));
    }
    EXPECT_EQ(control->Colour, expected.Colour);
    EXPECT_EQ(control->Font, expected.Font);
    EXPECT_EQ(control->TabOrder, expected.Tab);
    EXPECT_EQ(control->Arrows, expected.Arrows);
    EXPECT_EQ(control->Ticked, expected.Ticked);
    // Worked out from the caption, not stored: "Ajouter &blancs --" must give 'B', in upper case
    // although the caption has a small b.
    EXPECT_EQ(AcceleratorOf(control->Caption), expected.Accelerator);
    EXPECT_EQ(control->Command, expected.Command);
    // 0 unless the caller passes something else. The palette test passes the chord's index, so
    // Button12 expects 0 as well and Button46 expects 34.
    EXPECT_EQ(control->Argument, argument);
    EXPECT_EQ(control->Extra, expected.Extra);
}

// Turns the controls into names, keeping their order, so that a wrong tab sequence is printed as
// readable text and not as pointers.
std::vector<std::string> NamesOf(const std::vector<const TControl *> &controls)
{
    std::vector<std::string> names;
    for (const TControl *control : controls)
        names.emplace_back(control->Name);
    return names;
}

} // namespace

TEST(WindowTablesTest, MainWindowHasItsControlsTextsAndTabOrder)
{
    const TWindow &window = Layout::Form1Window;
    EXPECT_EQ(window.Name, "Form1");
    EXPECT_EQ(window.ClassName, "TForm1");
    // The title is put together at run time, so the test adds the same ProgramVersion and keeps
    // passing when the build sets another version.
    EXPECT_EQ(TextOf(window), std::string("Strumo ") + ProgramVersion);
    EXPECT_EQ(window.ClientWidth, 700);
    EXPECT_EQ(window.ClientHeight, 500);
    EXPECT_EQ(window.Placement, TPlacement::Fixed);
    EXPECT_EQ(window.Left, 243);
    EXPECT_EQ(window.Top, 155);
    EXPECT_EQ(window.Border, TBorder::Single);
    EXPECT_EQ(window.Colour, Black);
    EXPECT_EQ(window.Font, TFontRole::Window);

    // This finds missing or changed controls but not extra ones; those are caught by the
    // comparison with DeclaredComponents.
    for (const TExpected &expected : MainWindow)
        ExpectRow(Layout::Form1Controls, expected);
}

TEST(WindowTablesTest, PaletteButtonsFollowTheGrid)
{
    // clang-format off
    for (int i = 0; i < ChordCount; ++i) {
        // Buttons fill the grid row by row. For i = 17, row 2 and column 3 give Button29 at left
        // 136, top 104, with the caption D7.
        const int row = i / 7;
        const int column = i % 7;
        const std::string name = "Button" + std::to_string(12 + i);
        // CheckBox4 comes between Button28 and Button29.
        const int tab = 12 + i <= 28 ? 1 + i : 2 + i;
        // Besides its place, each button must carry its own index as argument, since that is what
        // tells PlaceChord which chord to take. A swapped argument would leave the button in the
        // right place with the wrong chord.
        ExpectRow(Layout::Form1Controls,
                  {.Name = name, .Kind = Button, .Parent = "Panel4",
                   .Rect = {ChordLefts[column], ChordTops[row], 33, 25}, .Tail = TTextTail::ChordName,
                   .Colour = ButtonFace, .Tab = tab, .Arrows = CyclePanel, .Command = PlaceChord},
                  i);
        EXPECT_EQ(TextOf(*FindControl(Layout::Form1Controls, name)), ChordCaptions[row][column]) << name;
    }
    // clang-format on
}

TEST(WindowTablesTest, MainWindowHasExactlyTheDeclaredComponents)
{
    // A multiset keeps repeated names, so a control entered twice in the table makes the
    // comparison fail, where a set would hide it. Sorting also means that the order of the table
    // does not matter here.
    std::multiset<std::string> inTable;
    for (const TControl &control : Layout::Form1Controls)
        inTable.emplace(control.Name);
    EXPECT_EQ(inTable, std::multiset<std::string>(DeclaredComponents.begin(), DeclaredComponents.end()));
    // Guards the typed list itself: a name dropped from both the list and the table would leave
    // the comparison above equal.
    EXPECT_EQ(DeclaredComponents.size(), 83u);
}

TEST(WindowTablesTest, MainWindowTabSequence)
{
    // Tab positions count from 0 inside each panel, and the panels' own positions put the groups
    // in order: Panel1, Panel2, Panel3, Panel4. Button1 leads because it has position 0 in Panel1,
    // ahead of Edit1 with 1. Panels and labels are not in the sequence, as the focus does not stop
    // on them.
    std::vector<std::string> expected{"Button1"};
    const auto range = [&expected](const char *kind, int first, int last) {
        for (int i = first; i <= last; ++i)
            expected.push_back(kind + std::to_string(i));
    };
    range("Edit", 1, 7);
    expected.push_back("Button11");
    range("Edit", 8, 14);
    // Panel2 after its edits, by position 7 to 13: CheckBox1 has 9 and comes before CheckBox2 with
    // 10, although it stands below it in the window. The last name, console, is already position 0
    // of Panel3.
    expected.insert(expected.end(), {"Button2", "Button3", "CheckBox1", "CheckBox2", "Button8", "Button9",
                                     "Button10", "console"});
    range("Button", 4, 7);
    expected.push_back("CheckBox3");
    range("Button", 12, 28);
    // CheckBox4 holds position 18, between Button28 with 17 and Button29 with 19.
    expected.push_back("CheckBox4");
    range("Button", 29, 46);
    expected.push_back("CheckBox5");

    EXPECT_EQ(NamesOf(FocusOrder(Layout::Form1Controls, "Form1")), expected);
}

TEST(WindowTablesTest, AboutBoxHasItsControlsTextsAndTabOrder)
{
    const TWindow &window = Layout::AboutBoxWindow;
    EXPECT_EQ(window.Name, "AboutBox");
    EXPECT_EQ(window.ClassName, "TAboutBox");
    EXPECT_EQ(TextOf(window), "A propos de...");
    EXPECT_EQ(window.ClientWidth, 298);
    EXPECT_EQ(window.ClientHeight, 213);
    EXPECT_EQ(window.Placement, TPlacement::CentredFirstShown);
    EXPECT_EQ(window.Border, TBorder::Dialog);
    EXPECT_EQ(window.Colour, Black);
    EXPECT_EQ(window.Font, TFontRole::Window);

    // Equal sizes, together with finding all the differently named rows below, rule out extra
    // controls, so this window needs no separate list of components.
    EXPECT_EQ(Layout::AboutBoxControls.size(), std::size(AboutBox));
    // Names such as Panel1, Label1 and Edit1 exist in both windows with other contents, so the
    // lookup has to use this window's own table.
    for (const TExpected &expected : AboutBox)
        ExpectRow(Layout::AboutBoxControls, expected);
    // Edit1 comes first although OKButton has position 1 and Edit1 has 0 in another parent: Edit1
    // belongs to Panel1, which is itself position 0 of the window.
    EXPECT_EQ(NamesOf(FocusOrder(Layout::AboutBoxControls, "AboutBox")),
              (std::vector<std::string>{"Edit1", "OKButton"}));
}

TEST(WindowTablesTest, ColoursAndFonts)
{
    EXPECT_EQ(RgbOf(Black), (TRgb{0, 0, 0}));
    EXPECT_EQ(RgbOf(Gray), (TRgb{128, 128, 128}));
    EXPECT_EQ(RgbOf(Silver), (TRgb{192, 192, 192}));
    // These two roles have no fixed value of their own, so code that paints has to ask HasRgb
    // first and find the colour some other way when it says no.
    EXPECT_FALSE(HasRgb(OfParent));
    EXPECT_FALSE(HasRgb(ButtonFace));

    // Each font gives its size twice, and the two must agree. At 96 pixels to the inch, 8 points
    // are 8 * 96 / 72 = 10.67, rounded to 11 pixels, and 10 points are 13.33, rounded to 13.
    const TFontFace window = FontOf(TFontRole::Window);
    EXPECT_EQ(window.Family, "MS Sans Serif");
    EXPECT_EQ(window.PixelHeight, 11);
    EXPECT_EQ(window.Points, 8);
    const TFontFace tablature = FontOf(TFontRole::Tablature);
    EXPECT_EQ(tablature.Family, "Courier New");
    EXPECT_EQ(tablature.PixelHeight, 13);
    EXPECT_EQ(tablature.Points, 10);
    // The rows of a tablature line up by character count, so a font with letters of different
    // widths would push the marks of one column out of line.
    EXPECT_TRUE(tablature.FixedPitch);
}
