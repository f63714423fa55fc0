/*
 * Turns the player's login days into the hint texts and reward amounts of a chapter's end. The
 * hints have three bands: below day 3, days 3 to 6, and day 7 onwards, when no stage is left.
 */
#include "game/storywindows/ending/UIBookEndingLogic.h"

#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

constexpr int DoubleUntil = 3, TripleUntil = 7;

int LoginDays() {
    return UserData().m_iLoginDays;
}

int Param(std::string_view key, int fallback) {
    return WorldParam(key, fallback);
}

} // namespace

// Day 1 gives 3 - 1 = 2, day 3 gives 7 - 3 = 4, and day 7 or later gives 0.
int UIBookEndingLogic::LeftDays(int loginDays) {
    if (loginDays < DoubleUntil) return DoubleUntil - loginDays;
    if (loginDays < TripleUntil) return TripleUntil - loginDays;
    return 0;
}

std::string UIBookEndingLogic::GetBookEndingTips() const {
    const int days = LoginDays();
    if (days < DoubleUntil) return Text("^text_login_double_tips");
    if (days < TripleUntil) return Text("^text_login_trible_tips");
    return "";
}

std::string UIBookEndingLogic::GetBookEndingLeftTips() const {
    const int left = LeftDays(LoginDays());
    // One day has its own singular text. Zero would take the plural, but the caller hides the
    // panel when the tips are empty.
    return left == 1 ? Text("^text_book_ending_left_day") : Text("^text_book_ending_left_days", left);
}

int UIBookEndingLogic::GetNextStageRewardCount() const {
    const int days = LoginDays();
    // One is added to the configured number: the fallback of 2 gives 3.
    if (days < DoubleUntil) return Param("chapter_finish_reward2", 2) + 1;
    if (days < TripleUntil) return Param("chapter_finish_reward3", 3) + 1;
    return 1;
}

int UIBookEndingLogic::GetChapterFinishRewardCount() const {
    const int days = LoginDays();
    if (days >= DoubleUntil && days <= TripleUntil) return Param("chapter_finish_reward2", days == TripleUntil ? 3 : 2);
    return Param("chapter_finish_reward1", 1);
}

} // namespace Zandrel
