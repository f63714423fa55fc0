/*
 * Spins the digits of a number like slot machine reels. Each column gets its own tween, whose
 * growing value is split into a whole step, which picks the digits, and a fraction, which slides
 * the rows. The columns must have been gathered on creation before a number is run or set.
 */
#include "game/widgets/rollers/RollPanel.h"

#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(RollPanel)

namespace {

/// The row that is read, which is this many digits ahead of the roll's value.
constexpr int ReadRow = 2;
constexpr int FullTurnsSteps = 100;
constexpr float SecondsPerStep = 0.01f, SecondsPerColumn = 1.5f;

int DigitOf(int number, int column) {
    for (int i = 0; i < column; ++i) number /= 10;
    return std::abs(number % 10);
}

// Undoes the shift of the read row: digit 1 gives (1 + 10 - 2) % 10 = 9, and at step 9 row 2 shows
// (9 + 2) % 10 = 1. The added 10 keeps digits 0 and 1 from going negative.
int StopValueOf(int digit) {
    return (digit + 10 - ReadRow) % 10;
}

} // namespace

void RollPanel::OnCreated() {
    for (const auto& column : {textList1, textList2, textList3, textList4})
        if (!column.empty()) textLists.push_back(column);
    // One label's height serves for all rows, so at least one column must have labels.
    H = textLists[0][0]->OwnNode().Size().y;
    for (int column = 0; column < textLists.Count(); ++column) ShowRoll(column, StopValueOf(0));
}

void RollPanel::Run(int target, Action<> action) {
    Log::Info("Random {0}", target);
    Tween slowest;
    for (int column = 0; column < textLists.Count(); ++column) {
        // The extra 100 steps are whole turns of ten, so they don't change the digit that is
        // reached.
        const float end = StopValueOf(DigitOf(target, column)) + FullTurnsSteps;
        // Digits alter the duration by at most 0.09 seconds while each further column adds 1.5, so
        // the last tween made ends last and can carry the action.
        slowest = Tweens::Value(this, 0, end, column * SecondsPerColumn + end * SecondsPerStep,
                                [this, column](float value) { ShowRoll(column, value); });
    }
    slowest.OnComplete(action);
}

void RollPanel::ShowRoll(int column, float value) {
    const int step = Numbers::Floor(value);
    const float offset = line.Evaluate(value - step);
    for (int row = 0; row < textLists[column].Count(); ++row) {
        const Ref<Label> digit = textLists[column][row];
        // At offset 1 a row stands where the row before it stood at 0, and the next step hands
        // that row the same digit, so the jump back isn't seen.
        digit->OwnNode().SetAnchoredPosition({0, H * (row - 1 - offset)});
        digit->SetLiteralText(Concat((step + row) % 10));
    }
}

void RollPanel::SetStartNum(int number) {
    // Every row gets the digit, so it reads right wherever the rows stand.
    for (int column = 0; column < textLists.Count(); ++column)
        for (const Ref<Label>& digit : textLists[column]) digit->SetLiteralText(Concat(DigitOf(number, column)));
}

} // namespace Zandrel
