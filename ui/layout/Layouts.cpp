// Compiles both window tables once, so that their static_asserts hold in
// every build of the program, whether or not its tests are built.
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/SpokenNames.h"
#include "ui/layout/PanelNames.h"
