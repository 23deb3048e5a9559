#pragma once

#include <QPalette>

class QWidget;

// The window paints its own backgrounds (black, gray and silver), so the
// colours drawn over them must not come from the desktop theme either: under
// a dark theme they would turn light on silver.

// Fixes the text, caret, selection and check-box colours of `window` and of
// every control on it to those of Qt's light default, text black. Buttons
// keep the desktop's look: the theme paints both their face and caption.
void PinTextColours(QWidget *window);

// A typical dark desktop theme's palette (light text on dark gray), to show
// and check the window under one.
QPalette DarkDesktopPalette();
