#include "dialogs/generate_dialog.h"

#include "dialogs/dialog_window.h"

#include <QFontMetrics>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

GenerateMazeDialog::GenerateMazeDialog(QWidget* parent)
    : ProgramDialog(parent)
{
    setupUi(this);
    SetUpDialogWindow(*this, QSize(321, 170));
    FitTextsToWidths(*this);
    LoopsSpinBox->setMaximum(MaxLoopPercent);
    OpenSpinBox->setMaximum(MaxOpenPercent);
    SeedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
    fitSeedField();
    OKButton->setDefault(true);

    connect(NewSeedButton, &QPushButton::clicked, this, &GenerateMazeDialog::newSeed);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A seed too large for 64 bits fits the pattern but is no seed: OK waits for a real one.
    connect(SeedEdit, &QLineEdit::textChanged, this,
            [this] { OKButton->setEnabled(Recipe().has_value()); });
}

void GenerateMazeDialog::FormShow()
{
    CentreOnScreen(*this);
}

void GenerateMazeDialog::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event); // Enter accepts, Escape cancels
}

// The largest seed shows whole, without scrolling, whatever the font: where the field is too
// narrow for it, the field grows, pushing New (and, if need be, the dialog's edge) to the right.
void GenerateMazeDialog::fitSeedField()
{
    const QString widest = QString::number(std::numeric_limits<std::uint64_t>::max());
    const int frame = SeedEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, SeedEdit);
    const QMargins margins = SeedEdit->textMargins();
    // A line edit keeps 2 pixels free on each side of its text, and the cursor takes 1 at the end.
    const int needed = QFontMetrics(SeedEdit->font()).horizontalAdvance(widest) + 2 * frame + 2 * 2
        + margins.left() + margins.right() + 1;
    const int growth = needed - SeedEdit->width();
    if (growth <= 0)
        return;
    const int rightMargin = width() - NewSeedButton->geometry().right() - 1;
    SeedEdit->resize(needed, SeedEdit->height());
    NewSeedButton->move(NewSeedButton->x() + growth, NewSeedButton->y());
    setFixedWidth(std::max(width(), NewSeedButton->geometry().right() + 1 + rightMargin));
}

// Seeds a teacher can write on the board: at most six digits. Any seed may still be typed.
void GenerateMazeDialog::newSeed()
{
    SeedEdit->setText(QString::number(QRandomGenerator::global()->bounded(1, 1000000)));
}

std::optional<MazeRecipe> GenerateMazeDialog::Recipe() const
{
    const std::string seedText = SeedEdit->text().toStdString();
    MazeRecipe recipe;
    const auto [end, error] =
        std::from_chars(seedText.data(), seedText.data() + seedText.size(), recipe.Seed);
    if (seedText.empty() || error != std::errc{} || end != seedText.data() + seedText.size())
        return std::nullopt;
    recipe.Width = WidthSpinBox->value();
    recipe.Height = HeightSpinBox->value();
    recipe.LoopPercent = LoopsSpinBox->value();
    recipe.OpenPercent = OpenSpinBox->value();
    return recipe;
}

std::optional<MazeRecipe> GenerateMazeDialog::Ask(const MazeRecipe& proposal)
{
    WidthSpinBox->setValue(proposal.Width);
    HeightSpinBox->setValue(proposal.Height);
    LoopsSpinBox->setValue(proposal.LoopPercent);
    OpenSpinBox->setValue(proposal.OpenPercent);
    newSeed();
    WidthSpinBox->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Recipe();
}
