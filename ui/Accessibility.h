#pragma once

#include "editing/ChordPalette.h"

#include <QString>

class QLineEdit;
class QWidget;

// What screen readers hear of the two windows. Each function finds the
// controls by their object names, so it runs once they all exist.

// Names every text field and the emblem of the main window, ties each entry
// row label ("//", "e |" ...) to its field, and describes each chord button's
// fingering.
void DescribeMainWindow(QWidget *form);

// Names the About box's text field and emblem.
void DescribeAboutBox(QWidget *box);

// A chord's fingering, string by string: "e 0, B 1, G 2, D 2, A 0, E non jouée".
QString FingeringDescription(const TChordShape &chord);

// Tells screen readers that the program has just set the status field's text.
void AnnounceStatus(QLineEdit *console);
