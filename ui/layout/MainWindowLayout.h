/*
 * Describes the main window as compile-time data: one record for the window, one flat table for
 * its controls, and short lists that tie editor rows and options to control names. Controls refer
 * to their parent by name, and the behaviour and screen-reader code find controls by name too, so
 * the strings are the links between the tables. The static_asserts after each table test those
 * links while compiling, so a renamed or misplaced control stops the build instead of failing in a
 * running window.
 */
#pragma once

#include "ui/layout/LayoutChecks.h"
#include "ui/layout/ControlShorthands.h"

#include "editing/LineEditorView.h"

#include <array>

// The main window, Form1: every control, panel by panel. Texts are
// Windows-1252 bytes ("\xE9" is é).
// clang-format off
namespace Layout {

// The panels leave the black background visible as thin gaps: Panel2 ends at 8 + 225 = 233 and
// Panel4 starts at 240, then Panel4 ends at 545 and Panel3 starts at 552.
inline constexpr TWindow Form1Window{"Form1", "TForm1", "Strumo ", TTextTail::Version, 700, 500,
                               TPlacement::Fixed, 243, 155, TBorder::Single, TColourRole::Black,
                               TFontRole::Window};

// Each rectangle is left, top, width, height, measured from the parent's corner: Edit2 starts at
// 56 and is 24 high, so Edit3 starts at 80. The number after a caption or field rectangle is the
// place in the tab order among the controls of the same parent. Captions such as "pr\xE9" "d\xE9"
// "finis" are cut into pieces because a hex escape swallows every hex digit after it, and d and f
// are hex digits. The array takes its size from the rows, so adding a control needs no count.
inline constexpr auto Form1Controls = std::to_array<TControl>({
    // The pending line (LineView): the annotation row above the six strings,
    // stacked with no gap so that their monospaced texts line up.
    Panel("Panel1", "Form1", {8, 248, 681, 241}, Gray, 0),
    Label("Label1", "Panel1", {8, 8, 247, 13}, "Ligne courante ( utiliser le bouton en bas si besoin ) :"),
    Button("Button1", "Panel1", {512, 208, 153, 25}, "Rafraichir", 0, ShowLine),
    Edit("Edit1", "Panel1", {8, 24, 657, 24}, 1, Tablature),
    Edit("Edit2", "Panel1", {8, 56, 657, 24}, 2, Tablature),
    Edit("Edit3", "Panel1", {8, 80, 657, 24}, 3, Tablature),
    Edit("Edit4", "Panel1", {8, 104, 657, 24}, 4, Tablature),
    Edit("Edit5", "Panel1", {8, 128, 657, 24}, 5, Tablature),
    Edit("Edit6", "Panel1", {8, 152, 657, 24}, 6, Tablature),
    Edit("Edit7", "Panel1", {8, 176, 657, 24}, 7, Tablature),
    Button("Button11", "Panel1", {320, 208, 185, 25}, "Accepter la modification manuelle", 8, AcceptManualEdit),

    // The entry zone (EditZone), its row labels, options and column commands.
    Panel("Panel2", "Form1", {8, 8, 225, 233}, Gray, 1),
    Label("Label2", "Panel2", {80, 8, 73, 13}, "Zone d'edition :", Silver),
    Edit("Edit8", "Panel2", {32, 32, 57, 24}, 0, Tablature),
    Edit("Edit9", "Panel2", {32, 72, 57, 24}, 1, Tablature),
    Edit("Edit10", "Panel2", {32, 96, 57, 24}, 2, Tablature),
    Edit("Edit11", "Panel2", {32, 120, 57, 24}, 3, Tablature),
    Edit("Edit12", "Panel2", {32, 144, 57, 24}, 4, Tablature),
    Edit("Edit13", "Panel2", {32, 168, 57, 24}, 5, Tablature),
    Edit("Edit14", "Panel2", {32, 192, 57, 24}, 6, Tablature),
    Label("Label3", "Panel2", {8, 32, 10, 13}, "//"),
    Label("Label4", "Panel2", {8, 72, 11, 13}, "e |"),
    Label("Label5", "Panel2", {8, 96, 12, 13}, "B |"),
    Label("Label6", "Panel2", {8, 120, 13, 13}, "G |"),
    Label("Label7", "Panel2", {8, 144, 13, 13}, "D |"),
    Label("Label8", "Panel2", {8, 168, 12, 13}, "A |"),
    Label("Label9", "Panel2", {8, 192, 12, 13}, "E |"),
    OpenDialog("OpenDialog1", "Form1", "Selectionne le fichier o\xF9 mettre les tablatures"),
    Button("Button2", "Panel2", {120, 72, 89, 25}, "! &Ajouter", 7, AddEntryColumn),
    Button("Button3", "Panel2", {120, 104, 89, 25}, "Ajouter &blancs --", 8, AddBlankColumn),
    CheckBox("CheckBox1", "Panel2", {128, 48, 81, 17}, "Blancs Auto", 9, false),
    CheckBox("CheckBox2", "Panel2", {128, 32, 81, 17}, "Effacer Auto", 10, true),
    Button("Button8", "Panel2", {120, 136, 89, 25}, "Ajouter barre |", 11, AddBarColumn),
    Button("Button9", "Panel2", {120, 200, 89, 25}, "Nouvelle ligne...", 12, NewLine),
    Button("Button10", "Panel2", {120, 168, 89, 25}, "<-- &Retour arriere", 13, Backspace),

    // The output file: its commands and the status field console.
    Panel("Panel3", "Form1", {552, 8, 137, 233}, Gray, 2),
    Label("Label10", "Panel3", {32, 8, 73, 13}, "Options fichier :", Silver),
    Image("Image1", "Panel3", {8, 48, 33, 33}),
    Edit("console", "Panel3", {8, 88, 121, 21}, 0, Window, "Charger un fichier !"),
    Button("Button4", "Panel3", {8, 136, 121, 17}, "Fichier de &sortie", 1, ChooseOutputFile),
    Button("Button5", "Panel3", {8, 160, 121, 17}, "Fermer", 2, CloseOutputFile),
    Button("Button6", "Panel3", {8, 184, 121, 17}, "&Quitter", 3, QuitProgram),
    Button("Button7", "Panel3", {8, 208, 121, 17}, "A &propos de", 4, ShowAboutBox, TExtra::HelpPointer),

    // The chord palette: one button per ChordPalette entry, and its options.
    Panel("Panel4", "Form1", {240, 8, 305, 233}, Silver, 3),
    Label("Label12", "Panel4", {104, 8, 93, 13}, "Accords pr\xE9" "d\xE9" "finis :"),
    CheckBox("CheckBox3", "Panel4", {16, 208, 73, 17}, "Ajout Auto", 0, false),
    ChordButton("Button12", 0, 1),
    ChordButton("Button13", 1, 2),
    ChordButton("Button14", 2, 3),
    ChordButton("Button15", 3, 4),
    ChordButton("Button16", 4, 5),
    ChordButton("Button17", 5, 6),
    ChordButton("Button18", 6, 7),
    ChordButton("Button19", 7, 8),
    ChordButton("Button20", 8, 9),
    ChordButton("Button21", 9, 10),
    ChordButton("Button22", 10, 11),
    ChordButton("Button23", 11, 12),
    ChordButton("Button24", 12, 13),
    ChordButton("Button25", 13, 14),
    ChordButton("Button26", 14, 15),
    ChordButton("Button27", 15, 16),
    ChordButton("Button28", 16, 17),
    ChordButton("Button29", 17, 19), // CheckBox4 takes 18
    ChordButton("Button30", 18, 20),
    ChordButton("Button31", 19, 21),
    ChordButton("Button32", 20, 22),
    ChordButton("Button33", 21, 23),
    ChordButton("Button34", 22, 24),
    ChordButton("Button35", 23, 25),
    ChordButton("Button36", 24, 26),
    ChordButton("Button37", 25, 27),
    ChordButton("Button38", 26, 28),
    ChordButton("Button39", 27, 29),
    ChordButton("Button40", 28, 30),
    ChordButton("Button41", 29, 31),
    ChordButton("Button42", 30, 32),
    ChordButton("Button43", 31, 33),
    ChordButton("Button44", 32, 34),
    ChordButton("Button45", 33, 35),
    ChordButton("Button46", 34, 36),
    CheckBox("CheckBox4", "Panel4", {96, 208, 89, 17}, "Inclure le nom", 18, true),
    CheckBox("CheckBox5", "Panel4", {192, 208, 65, 17}, "Arpege", 37, false),
});

// Lookups go by name alone, so two controls sharing one could not be told apart.
static_assert(LayoutChecks::NamesAreUnique(Form1Window, Form1Controls));
// Moving or widening a control has to respect its parent's size: Panel1 reaches 8 + 681 = 689
// across and 248 + 241 = 489 down, within the window's 700 by 500.
static_assert(LayoutChecks::EveryControlInsideItsParent(Form1Window, Form1Controls));
// Each parent counts from 0 with no gap: Panel1 runs from 0 to 8, Panel4 from 0 to 37. Inserting a
// control in the middle means renumbering the siblings after it.
static_assert(LayoutChecks::TabOrderIsContiguous(Form1Window, Form1Controls));
// A click runs the command of the control it lands on, while check boxes are only read, through
// OptionTicked, when the editor asks.
static_assert(LayoutChecks::OnlyButtonsRunCommands(Form1Controls));
// The letter after '&' counts across the whole window, not per panel: A, B, R, S, Q and P are
// taken.
static_assert(LayoutChecks::AcceleratorsAreUnique(Form1Controls));
// A chord button's number less 12 is its palette entry: Button12 holds entry 0 and Button46 entry
// 34. The screen-reader texts index ChordPalette with the same entry.
static_assert(LayoutChecks::PaletteInChordPaletteOrder(Form1Controls, 12));

// The check box that holds each option the editor asks about.
struct TOptionBox {
    TOption Option;
    std::string_view Box;
};
// OptionTicked uses the option's value directly as an index, with no search, so a new option needs
// its row at the place of its value.
inline constexpr TOptionBox OptionBoxes[] = {
    {TOption::AutoBlank, "CheckBox1"},   {TOption::AutoClear, "CheckBox2"}, {TOption::AutoAdd, "CheckBox3"},
    {TOption::IncludeName, "CheckBox4"}, {TOption::Arpeggio, "CheckBox5"},
};
// In the order of TOption, so that an option's value is its place here.
static_assert([] {
    for (std::size_t i = 0; i < std::size(OptionBoxes); ++i) {
        // IndexOf returns the table's size when no control has the name.
        const std::size_t box = IndexOf(Form1Controls, OptionBoxes[i].Box);
        // The size test comes before the Kind test, so a missing name is never used as an index.
        // Swapping the first two rows would fail at i = 0, where AutoClear has the value 1.
        if (static_cast<std::size_t>(OptionBoxes[i].Option) != i || box == Form1Controls.size() ||
            Form1Controls[box].Kind != TControlKind::CheckBox)
            return false;
    }
    return true;
}());

// The fields of the pending line (LineView) and of the entry zone
// (EditZone), row 0 (the annotation) first, then the strings e B G D A E.
inline constexpr std::array<std::string_view, RowCount> LineViewFields{"Edit1", "Edit2", "Edit3", "Edit4",
                                                                       "Edit5", "Edit6", "Edit7"};
// A row has the same index in both lists, so row 2, the B string, is Edit3 above and Edit10 here.
inline constexpr std::array<std::string_view, RowCount> EditZoneFields{"Edit8", "Edit9", "Edit10", "Edit11",
                                                                       "Edit12", "Edit13", "Edit14"};
// The status field, and the file dialog whose title its control holds.
inline constexpr std::string_view StatusField = "console";
inline constexpr std::string_view FileDialog = "OpenDialog1";
static_assert([] {
    // The bound is tested first here as well, so an unknown name gives false rather than a read
    // past the table.
    const auto isEdit = [](std::string_view name) {
        const std::size_t at = IndexOf(Form1Controls, name);
        return at < Form1Controls.size() && Form1Controls[at].Kind == TControlKind::Edit;
    };
    // Both lists have RowCount entries, so one index covers them.
    for (std::size_t row = 0; row < LineViewFields.size(); ++row)
        if (!isEdit(LineViewFields[row]) || !isEdit(EditZoneFields[row]))
            return false;
    // RunOpenDialog dereferences the result of looking up this name without testing it, and relies
    // on this check that the control exists.
    const std::size_t dialog = IndexOf(Form1Controls, FileDialog);
    return isEdit(StatusField) && dialog < Form1Controls.size() &&
           Form1Controls[dialog].Kind == TControlKind::OpenDialog;
}());

} // namespace Layout
// clang-format on
