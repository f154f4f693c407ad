#pragma once

#include "platform/screen_centring.h"

#include <QFont>
#include <QSize>

class QDialog;
class QKeyEvent;
class QWidget;

// The look the program's dialogs share: a fixed-size window with a title and a close button
// only, the small dialog font, and no button that Enter or Escape would press.

// Character heights, in pixels, of the dialogs' small font and of their large captions.
inline constexpr int DialogTextHeight = 11;
inline constexpr int DialogCaptionHeight = 19;

// A font of the application's family with the given character height in pixels.
QFont DialogFont(int pixelHeight);

// Gives a dialog built from its form description the shared look: fixed to its client size,
// title and close button only, the small dialog font, and no default button.
void SetUpDialogWindow(QDialog& dialog, QSize clientSize);

// Lets the text of every label, check box and button of a dialog fit, whatever font this machine
// has and whatever language it speaks:
// a control too narrow for its text first grows to the right into free space (never over
// another control or past the dialog's edge), and where that is not enough its font is made
// smaller, down to 9 pixels. Runs once the dialog's fonts are final.
void FitTextsToWidths(QDialog& dialog);

// True for the keys a plain dialog would take as "press the default button" or "cancel". The
// program's dialogs have neither, so these keys do nothing there.
bool IsDialogWideKey(const QKeyEvent& event);
