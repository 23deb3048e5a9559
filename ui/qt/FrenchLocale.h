#pragma once

#include <QString>

class QFileDialog;

// The program speaks French whatever the environment's locale.

// Makes Qt's own texts French: its translation from `translationsFolder`
// (Qt's translations folder when empty), the type names of files, and the few
// texts that translation lacks ("Dossier"). Without the translation, writes
// one line on standard error naming the Debian package that provides it, and
// returns false.
bool InstallFrench(const QString &translationsFolder = QString());

// Shows the dialog's file sizes and dates in French. Qt formats them in the
// locale of the environment, which may be English or C.
void ShowFileDetailsInFrench(QFileDialog &dialog);
