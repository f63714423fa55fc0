#pragma once

#include "engine/motion/Curve.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// A slot machine's number of up to four digits. Each column is a stack of rows, of which the third is read.
class RollPanel : public Component {
public:
    /// The units stop first; the action runs when the last column has.
    void Run(int target, Action<> action = {});
    /// Shows a number at once.
    void SetStartNum(int number);

private:
    void OnCreated() override;
    void ShowRoll(int column, float value);

    /// The units, tens, hundreds and thousands.
    List<OptionalRef<Label>> textList1, textList2, textList3, textList4;
    /// From the part of a step that has been rolled to the rows' offset.
    Curve line{{0, 0}, {1, 1}};
    FIELDS(RollPanel, textList1, textList2, textList3, textList4, line)

    List<List<OptionalRef<Label>>> textLists;
    /// A row's height.
    float H = 0;
};

} // namespace Zandrel
