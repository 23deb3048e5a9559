#pragma once

class QFileDialog;

// Opens the file dialog wide enough that its side bar and the name, size,
// type and date of each file show whole in the font actually used, and widens
// it again when a folder holds wider texts (never past the screen).
void FitToItsTexts(QFileDialog &dialog);
