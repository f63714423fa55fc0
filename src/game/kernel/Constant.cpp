/*
 * Fills tables that the class declares and puts the run's switches back to their starting values
 * in the loop's Reset phase. The two task title tables pass through one helper that completes
 * them, so a lookup by any type from 1 to 35 finds an entry. Ad unit ids are not kept here: each
 * call reads them from `Settings`.
 */
#include "game/kernel/Constant.h"

#include "engine/io/Settings.h"

namespace Zandrel {
namespace {

constexpr int LastTaskType = 35;

// Works on its own copy and adds an empty title only where a type has none: type 2 keeps its key,
// type 1 gets "".
Dict<int, std::string> ForEveryTaskType(Dict<int, std::string> titles) {
    for (int type = 1; type <= LastTaskType; ++type) titles.TryAdd(type, "");
    return titles;
}

// These values repeat the initialisers in the header, so a default changed there must change here
// too. The device screen size is left as it is.
const bool s_joined = Loop::Join(EPhase::Reset, [] {
    Constant::bCutout = Constant::debugMode = Constant::editorMode = Constant::uiEditorMode = false;
    Constant::skipUserGuild = Constant::cheatMode = Constant::loginMode = false;
    Constant::AutoSuccess = Constant::notLoadAdMode = false;
    Constant::fullScreen = Constant::AdMode = true;
    Constant::autoPlayType = EAutoPlay::Null;
    Constant::debugBookName.clear();
});

} // namespace

// Some keys have two letters, such as "RM" and "R$", so a lookup needs the whole symbol, not its
// first character.
const Dict<std::string, std::string> Constant::CURRENCY_COMPARISON_TABLE = {
    {"$", "$"}, {"£", "a"},  {"Fr", "b"}, {"kr", "c"}, {"€", "d"}, {"₨", "e"},   {"Sh", "f"},
    {"₱", "g"}, {"RM", "h"}, {"¥", "i"},  {"฿", "j"},  {"₤", "k"}, {"₽", "l"}, {"R$", "m"},
};

const Dict<int, std::string> Constant::TASK_TITLE_SINGLE_TABLE = ForEveryTaskType({
    {2, "^text_task_finish_chapter"},
    {4, "^text_task_purchase_cloth"},
    {10, "^text_task_consume_diamond"},
    {12, "^text_choose_choice"},
    {32, "^text_task_choose_option"},
    {33, "^text_task_open_new_book"},
    {34, "^text_task_choose_cloth"},
});

// Types 9 and 21 have a title only here; for a count of one theirs is empty.
const Dict<int, std::string> Constant::TASK_TITLE_MUL_TABLE = ForEveryTaskType({
    {2, "^text_task_name4"},
    {4, "^text_task_purchase_cloth_plural"},
    {9, "^task_weekly9"},
    {10, "^task_weekly10"},
    {12, "^text_achievement_des_8"},
    {21, "^task_weekly12"},
    {32, "^task_weekly32"},
    {33, "^text_task_open_new_book_plural"},
    {34, "^text_task_choose_cloth_plural"},
});

const List<Constant::PromptPictures> Constant::BOOK_TASK_PROGRESS_PROMPT_RES_NAME = {
    {"seven_day_task_img_icon", "lobby_new_img_events_7_day_challenge_en"},
    {"bonus_reward_img_icon", "lobby_new_img_events_bonus_reward_en"},
    {"lobby_new_btn_events_weekly_task", "lobby_new_img_events_new_challenge_en"},
};

// The index is the state: 0 to 2 share one picture, 3 has its own.
const List<std::string> Constant::PLOT_POINT_STATE_NAME = {
    "plot_point_img_plot_en",
    "plot_point_img_plot_en",
    "plot_point_img_plot_en",
    "plot_point_img_miss_en",
};

std::string Constant::GetRewardedAdUnitId() {
    return Settings::Text("rewardedAdUnitId");
}

std::string Constant::GetInterstitialAdUnitId() {
    return Settings::Text("interstitialAdUnitId");
}

} // namespace Zandrel
