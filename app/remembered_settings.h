#pragma once

#include <QSettings>
#include <QString>

#include <memory>

class TPagrindineForm;

// What the program remembers from one start to the next, through QSettings in the user's
// configuration folder ($XDG_CONFIG_HOME, usually ~/.config, then Vantrell/vantrell.conf): the
// search method and its two settings, the textures, the two speeds, the views chosen, the last
// folder of the file dialogs, File -> Open recent, the print options (answer key, paper size and
// orientation, the folder of the last Print to File) and where the main window, the report and
// the steps window stood (brought back onto a screen where that is off every screen). Only what
// was stored is put back: with nothing remembered (a first start, or after --reset), the window
// starts exactly as it always has.
//
// The picture's zoom is stored under "view/zoom" beside the views, and put back before the
// window is first shown.

// The settings file.
std::unique_ptr<QSettings> OpenSettings();

// Puts what the settings hold into the window, before it is first shown. A value out of its
// range (a file edited by hand, a newer program) is passed over and the default kept.
void RestoreSettings(TPagrindineForm& window, QSettings& settings);

// Stores what the window uses now, as the program ends.
void StoreSettings(const TPagrindineForm& window, QSettings& settings);
