#pragma once

#include "dialogs/program_dialog.h"
#include "maze/maze_generator.h"
#include "ui_generate_dialog.h"

#include <optional>

// Asks for the size, the shares of loops and open spaces and the seed of a maze to generate. Unlike
// the other dialogs it is modal and has OK and Cancel, which Enter and Escape press: it asks a
// question before something happens, where the others change settings as they go.
class GenerateMazeDialog : public ProgramDialog, public Ui::GenerateMazeDialog {
    Q_OBJECT

public:
    explicit GenerateMazeDialog(QWidget* parent = nullptr);

    // Shows the dialog with the given size and shares and a new seed; returns what the user
    // accepted, or nothing when cancelled.
    std::optional<MazeRecipe> Ask(const MazeRecipe& proposal);

    // The recipe the controls show now; the seed is nothing while its text is not a seed.
    std::optional<MazeRecipe> Recipe() const;

    void FormShow() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitSeedField();
    void newSeed();
};
