#include "dialogs/generate_dialog.h"

#include "dialogs/dialog_window.h"

#include <QRandomGenerator>
#include <QRegularExpressionValidator>

#include <charconv>
#include <string>

GenerateMazeDialog::GenerateMazeDialog(QWidget* parent)
    : ProgramDialog(parent)
{
    setupUi(this);
    SetUpDialogWindow(*this, QSize(273, 170));
    FitTextsToWidths(*this);
    SeedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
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

void GenerateMazeDialog::newSeed()
{
    SeedEdit->setText(QString::number(QRandomGenerator::global()->generate64()));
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
    return recipe;
}

std::optional<MazeRecipe> GenerateMazeDialog::Ask(const MazeRecipe& proposal)
{
    WidthSpinBox->setValue(proposal.Width);
    HeightSpinBox->setValue(proposal.Height);
    LoopsSpinBox->setValue(proposal.LoopPercent);
    newSeed();
    WidthSpinBox->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Recipe();
}
