#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the user whether the existing file of this name may be replaced; true for Yes. The
// question names the file itself, without its folder, as file dialogs do.
bool ConfirmOverwrite(QWidget* parent, const QString& fileName);

// While one of these lives, the question goes to its answerer instead of the user (tests answer
// it and record what was asked).
class OverwriteQuestionOverride {
public:
    using Answerer = std::function<bool(const QString& fileName)>;
    explicit OverwriteQuestionOverride(Answerer answerer);
    ~OverwriteQuestionOverride();
    OverwriteQuestionOverride(const OverwriteQuestionOverride&) = delete;
    OverwriteQuestionOverride& operator=(const OverwriteQuestionOverride&) = delete;

private:
    Answerer previous_;
};
