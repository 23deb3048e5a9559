/*
 * Turns the command stored in a control's description into one call on the editor, line work going
 * to Editing and file work to Output. The result tells the caller whether the command was dealt
 * with here.
 */
#include "ui/layout/Commands.h"

bool RunCommand(const TControl &control, TEditor &editor)
{
    switch (control.Command) {
    case TCommand::ShowLine: editor.Editing.ShowLine(); return true;
    case TCommand::AcceptManualEdit: editor.Editing.AcceptManualEdit(); return true;
    case TCommand::Backspace: editor.Editing.Backspace(); return true;
    case TCommand::AddEntryColumn: editor.Editing.AddEntryColumn(); return true;
    case TCommand::AddBlankColumn: editor.Editing.AddBlankColumn(); return true;
    case TCommand::AddBarColumn: editor.Editing.AddBarColumn(); return true;
    case TCommand::PlaceChord:
        // Argument is the palette index; at() throws std::out_of_range if it is negative or too
        // large.
        editor.Editing.PlaceChord(ChordPalette.at(static_cast<std::size_t>(control.Argument)));
        return true;
    case TCommand::ChooseOutputFile: editor.Output.ChooseOutputFile(); return true;
    case TCommand::CloseOutputFile: editor.Output.CloseOutputFile(); return true;
    case TCommand::QuitProgram: editor.Output.QuitProgram(); return true;
    case TCommand::NewLine: editor.Output.NewLine(); return true;
    // Named one by one so that a new command is not silently treated as the window's.
    case TCommand::None:
    case TCommand::ShowAboutBox:
    case TCommand::CloseAboutBox: return false;
    }
    return false;
}
