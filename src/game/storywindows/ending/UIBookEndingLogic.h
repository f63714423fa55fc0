#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The hints of a chapter's end about the larger rewards of players who come back on more days: up to the third login
/// day the reward doubles, up to the seventh it triples.
class UIBookEndingLogic : public Object {
public:
    /// Empty from the seventh day on, when there is nothing more to earn.
    std::string GetBookEndingTips() const;
    /// How many days are left to the next stage.
    std::string GetBookEndingLeftTips() const;
    int GetNextStageRewardCount() const;
    int GetChapterFinishRewardCount() const;

    static int LeftDays(int loginDays);
};

} // namespace Zandrel
