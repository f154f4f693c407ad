#pragma once

#include "platform/scoped_override.h"

#include <QString>

#include <functional>

class QWidget;

// Asks the user whether the existing file of this name may be replaced; true for Yes. The
// question names the file itself, without its folder, as file dialogs do.
bool ConfirmOverwrite(QWidget* parent, const QString& fileName);

// While one of these lives, the question goes to its answerer instead of the user (tests answer
// it and record what was asked).
class OverwriteQuestionOverride
    : public ScopedOverride<OverwriteQuestionOverride, std::function<bool(const QString& fileName)>> {
public:
    using Answerer = Handler;
    using ScopedOverride::ScopedOverride;
};
