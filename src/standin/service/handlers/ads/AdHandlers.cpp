/*
 * Answers four client messages about videos: opening a watch, rewarding a chapter-end video,
 * paying the last diamonds again, and triggering the global ad state. The two reward handlers make
 * their own checks before AdWatches::Claim, because a claim uses up a finished video. Each then
 * sets a mark, which its check reads on the next request so that the same reward is not paid
 * twice.
 */
#include "game/net/records/shop/AdRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/ads/AdGlobalState.h"
#include "standin/service/handlers/ads/AdRules.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/handlers/profile/ProfileRules.h"

namespace Zandrel::Service {
namespace {

/// The diamonds of a reward that a video may double.
constexpr int FewestDoubled = 1;
constexpr int MostDoubled = 10;

ResHeadDef StartWatch(Call& call, const StartWatchVideoReqDef& request) {
    if (request.openSource.empty()) throw Refusal("This video has no source.");
    AdWatches::Open(call, request.openSource, request.bookId, request.chapterId);
    return {};
}

/// One reward for each chapter completed since the last one.
GetChapterEndAdRewardRes RewardChapterEndAd(Call& call, const ReqHeadDef&) {
    const std::optional<Row> rule = AdRules::Find(call, "ad_chapter_end");
    const std::string reward = rule ? rule->Get("reward") : std::string();
    if (AdRules::SecondNumber(reward) < 1) throw Refusal("There is no reward for this video.");
    // The mark holds the chapter count at the last payment. With 7 paid and 7 completed this
    // refuses; with 9 completed it pays one reward and the mark moves to 9.
    if (call.account.CompleteChapterCount <= AdWatches::Mark(call, "chapterEndsPaid"))
        throw Refusal("You have claimed the reward for this chapter already.");
    AdWatches::Claim(call, "videoChapter");
    AddExperience(call, EExpKind::Video, 1);
    AdWatches::SetMark(call, "chapterEndsPaid", call.account.CompleteChapterCount);
    AdGlobalState::Trigger(call);
    return {.reward = Wallet::Grant(call, reward)};
}

/// The diamonds of the last grant again, once, for a reason that the player's rule lists.
GetNewAdDoubleRewardRes RewardDoublingAd(Call& call, const GetNewAdDoubleRewardReq& request) {
    const std::optional<Row> rule = AdRules::Find(call, "ad_reward_double");
    const List<std::string> reasons = rule ? Strings::Split(rule->Get("function"), '|') : List<std::string>();
    // Entries are compared whole, so type 1 does not match an entry "12". Without a rule the list
    // is empty and every type is refused.
    if (!reasons.Contains(Concat(request.type))) throw Refusal("This reward cannot be doubled.");
    const int64_t diamonds = AdWatches::Mark(call, "lastGrantDiamonds");
    // A mark that was never set reads 0 and so falls below the lower bound. Both bounds are
    // inclusive: 10 diamonds can be doubled, 11 cannot.
    if (diamonds < FewestDoubled || diamonds > MostDoubled || AdWatches::Mark(call, "lastGrantDoubled") != 0)
        throw Refusal("This reward cannot be doubled.");
    AdWatches::Claim(call, "DoubleReward");
    const std::string reward = Wallet::Grant(call, Concat(Wallet::Diamond, ",", diamonds));
    AdWatches::SetMark(call, "lastGrantDoubled", 1);
    return {.reward = reward};
}

TriggerAdGlobalRes TriggerAdGlobal(Call& call, const TriggerAdGlobalReq&) {
    AdGlobalState::Trigger(call);
    return {};
}

const bool s_registeredAdHandlers = Handler::Register({
    {HttpMsgId::START_WATCH_VIDEO, StartWatch},
    {HttpMsgId::GET_CHPATER_END_AD_REWARD, RewardChapterEndAd},
    {HttpMsgId::GET_DOUBLE_REWARD_BY_AD, RewardDoublingAd},
    {HttpMsgId::TRIGGER_AD_GLOBAL, TriggerAdGlobal},
});

} // namespace
} // namespace Zandrel::Service
