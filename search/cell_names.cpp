#include "search/cell_names.h"

#include "search/explanation_texts.h"

std::string MoveName(const Wording& w, GridMove move)
{
    static constexpr ExplanationText names[4] = {ExplanationText::Left, ExplanationText::Up,
                                                 ExplanationText::Right, ExplanationText::Down};
    return w.Text(ExplanationContext, TextOf(names[static_cast<std::size_t>(move) & 3]));
}

std::string CellName(const Wording& w, RoutePoint cell)
{
    return FillText(w.Text(ExplanationContext, TextOf(ExplanationText::CellAt)),
                    {std::to_string(cell.X), std::to_string(cell.Y)});
}
