#pragma once

#include "platform/scoped_override.h"

#include <functional>

class QWidget;

// What the user answers when the window closes on a maze changed since it was last saved.
enum class UnsavedChangesAnswer { Save, DontSave, Cancel };

// Asks whether to save the changed maze before closing: Save, Don't save or Cancel (also
// Escape and the box's close button).
UnsavedChangesAnswer AskAboutUnsavedChanges(QWidget* parent);

// Whether a window may close on a maze changed since it was last saved: asks, and for Save runs
// `save`, which tells whether the maze is saved then. True for Don't save, and for Save once saved.
bool MayCloseWithUnsavedChanges(QWidget* parent, const std::function<bool()>& save);

// While one of these lives, the question goes to its answerer instead of the user (tests answer
// it and count how often it was asked).
class UnsavedChangesQuestionOverride
    : public ScopedOverride<UnsavedChangesQuestionOverride, std::function<UnsavedChangesAnswer()>> {
public:
    using Answerer = Handler;
    using ScopedOverride::ScopedOverride;
};
