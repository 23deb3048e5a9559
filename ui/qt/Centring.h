#pragma once

class QWidget;

// Moves a top-level window to the centre of the screen by its outer size,
// frame included; a coordinate that would be negative becomes 0. Called as
// the window is shown, it keeps it centred until the window manager has
// framed it and it stands still.
void CentreOnScreen(QWidget *window);
