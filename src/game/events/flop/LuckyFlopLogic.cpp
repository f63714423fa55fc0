/*
 * Keeps the state of the flip cards: which prizes are turned, which are collected, the free turns,
 * the gift and the two tasks. Records arrive as JSON in Init or as a reply in HandleGetInfoInit,
 * go into m_DataFlipCard and are copied from there into the working fields. Collecting for the
 * current run, free or bought, ends in GetFlipCard, which marks the cards and updates an open
 * window. flipRewards and gotIndex run side by side by card number: an empty reward is a card not
 * turned, and gotIndex 1 is one collected.
 */
#include "game/events/flop/LuckyFlopLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/flop/UILuckyFlopWindow.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

constexpr auto FirstOpenKey = "FlipCardDate";
constexpr int RemainDayLimit = 1;
constexpr int ReadingTask = 0, SpendingTask = 1;

/// A JSON array of texts or numbers, each as text; nothing for what does not read.
List<std::string> ReadArray(const std::string& text) {
    List<std::string> items;
    if (text.empty()) return items;
    try {
        const Json array = Json::Parse(text);
        if (!array.IsArray()) return items;
        // An item of another type becomes an empty text instead of being left out, so that later
        // items keep their card or task number: ["3", 4, null] gives "3", "4" and "".
        for (const Json& item : array.AsArray())
            items.push_back(item.IsString() ? item.AsString() : item.IsNumber() ? Concat(item.AsInt()) : "");
    } catch (const JsonError& error) {
        Log::Error(Format("The flip cards do not read: {}", error.what()));
    }
    return items;
}

} // namespace

void LuckyFlopLogic::Init(const Shared<DataCustomActivity>& row,
                          const Shared<DataUserCustomActivity>& userCustomActivity,
                          const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    // Each run deals its own cards: a run without a record yet has none turned, whatever the last run held.
    if (HoldsOtherRunThan(row)) ForgetRun();
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    try {
        if (userCustomActivity && !userCustomActivity->extendInfo.empty()) {
            m_DataFlipCard = MakeShared<DataFlipCard>(Json::Read<DataFlipCard>(userCustomActivity->extendInfo));
            Init(*m_DataFlipCard);
        }
        if (activeConfig && !activeConfig->extendConfig.empty()) {
            if (!m_DataFlipCard) m_DataFlipCard = MakeShared<DataFlipCard>();
            // The config comes apart from the player's record, so it is put into the same record
            // and copied again; without the second Init the task targets would not reach
            // dataFlipCard.
            m_DataFlipCard->config = Json::Read<FlipCardConfig>(activeConfig->extendConfig);
            Init(*m_DataFlipCard);
        }
    } catch (const JsonError& error) {
        Log::Error(Format("The flip cards' state does not read: {}", error.what()));
    }
}

void LuckyFlopLogic::Init(const DataFlipCard& data) {
    dataFlipCard = data;
    const List<std::string> rewards = ReadArray(data.r);
    // A short list leaves the remaining cards as they were, and entries past Cards are dropped.
    for (int i = 0; i < rewards.Count() && i < Cards; ++i) {
        const List<List<int>> entry = UtilString::SplitStrToIntArr2(rewards[i]);
        // A prize needs at least two numbers: [7, 20] is kept, while [7] counts as not turned.
        flipRewards[i] = entry.empty() || entry[0].Count() < 2 ? List<int>() : entry[0];
    }
    freeTime = data.t;
    const List<std::string> got = ReadArray(data.g);
    for (int i = 0; i < got.Count() && i < Cards; ++i) gotIndex[i] = Numbers::ParseInt(got[i]).value_or(0);
    giftId = data.gi;
    gotGift = data.gg;
    const List<std::string> progress = ReadArray(data.k);
    for (int i = 0; i < progress.Count() && i < Tasks; ++i) {
        if (const std::optional<int> value = Numbers::ParseInt(progress[i]))
            task[i] = *value;
        else
            Log::Error(Format("A flip task's progress is no number: \"{}\"", progress[i]));
    }
}

void LuckyFlopLogic::ForgetRun() {
    m_DataFlipCard = nullptr;
    // The lists are refilled to full length, not cleared, because other methods index them up to
    // Cards and Tasks without a size check.
    flipRewards = List<List<int>>(Cards);
    freeTime = 0;
    gotIndex = List<int>(Cards, 0);
    giftId = 0;
    gotGift = 0;
    task = List<int>(Tasks, 0);
    dataFlipCard = {};
    indexs.reset();
}

void LuckyFlopLogic::HandleGetInfoInit(const FlipCardGetInfoRes& res) {
    if (!m_DataFlipCard) m_DataFlipCard = MakeShared<DataFlipCard>();
    // Goes through the record, since Init sets freeTime and giftId from it and OpenWindow looks at
    // gi there to tell whether the state has come.
    m_DataFlipCard->t = res.freeTimes;
    m_DataFlipCard->gi = res.giftId;
    Init(*m_DataFlipCard);
}

bool LuckyFlopLogic::HaveRedPoint() {
    // A state not fetched yet also lights the dot, as does a bought gift with turned cards still
    // to collect.
    return !m_DataFlipCard || m_DataFlipCard->gi == 0 || freeTime > 0 || (gotGift == 1 && CanGetGift());
}

bool LuckyFlopLogic::CanGetGift() const {
    return !GetFlipGifts().empty();
}

List<List<int>> LuckyFlopLogic::GetFlipGifts() const {
    List<List<int>> gifts;
    for (int i = 0; i < Cards; ++i)
        if (gotIndex[i] == 0 && !flipRewards[i].empty()) gifts.push_back(flipRewards[i]);
    return Util::MergeIntArr(gifts);
}

// Marks cards as collected and returns their numbers. Without indexs that is each turned card not
// yet collected; with it, the named ones in range, so an empty named list takes none. With cards
// 0, 2 and 4 turned and 2 collected, the first way returns 0 and 4.
List<int> LuckyFlopLogic::GetGifts() {
    List<int> taken;
    if (!indexs) {
        for (int i = 0; i < Cards; ++i)
            if (!flipRewards[i].empty() && gotIndex[i] == 0) taken.push_back(i);
    } else {
        // Used up at once, so the next free collection goes back to the turned cards.
        const List<int> named = *std::exchange(indexs, std::nullopt);
        for (const int i : named)
            if (i >= 0 && i < Cards) taken.push_back(i);
    }
    for (const int i : taken) gotIndex[i] = 1;
    return taken;
}

void LuckyFlopLogic::GetFlipCard(bool paid, std::optional<List<List<int>>> rewards, int propTime) {
    // Worked out before GetGifts, which marks the cards and would leave GetFlipGifts without them.
    const List<List<int>> shown = rewards ? *rewards : GetFlipGifts();
    const List<int> taken = GetGifts();
    if (!paid) UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(shown, propTime);
    if (const auto window = UI::Get()->FindWindow<UILuckyFlopWindow>()) window->RefreshFlip(taken);
}

std::string LuckyFlopLogic::BoughtGift(const Json& extend, int propTime) {
    const auto text = [&](std::string_view key) {
        return extend.IsObject() && extend.Contains(key) && extend[key].IsString() ? extend[key].AsString() : "";
    };
    const std::string reward = text("rewardStr");
    // The cards of an earlier run, paid late: the run on screen keeps its own cards and its gift for sale.
    if (IsOrderOfOtherRun(extend)) return reward;
    List<int> named;
    for (const std::string& index : ReadArray(text("rewardIndexs")))
        if (const std::optional<int> number = Numbers::ParseInt(index)) named.push_back(*number);
    indexs = named;
    gotGift = 1;
    // Set in the record too, or the next Init would copy the old value over gotGift.
    if (m_DataFlipCard) m_DataFlipCard->gg = 1;
    GetFlipCard(true, UtilString::SplitStrToIntArr2(reward), propTime);
    return reward;
}

void LuckyFlopLogic::AddTask(int type, int num) {
    if (!IsValid()) return;
    const int index = type == Reading ? ReadingTask : SpendingTask;
    const int target = type == Reading ? GetReadTaskNum() : GetDiamondTaskNum();
    if (target == 0 || task[index] >= target) return;
    // With a target of 30, progress 25 plus 10 gives 35 and one free turn; the check above then
    // stops later calls, so a task pays once.
    task[index] = Numbers::Narrow(int64_t(task[index]) + num);
    if (task[index] >= target) ++freeTime;
}

int LuckyFlopLogic::GetReadTaskNum() const {
    return dataFlipCard.config.readTask;
}

int LuckyFlopLogic::GetDiamondTaskNum() const {
    return dataFlipCard.config.diamondTask;
}

bool LuckyFlopLogic::TasksFinished() const {
    return task[ReadingTask] >= GetReadTaskNum() && task[SpendingTask] >= GetDiamondTaskNum();
}

void LuckyFlopLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void LuckyFlopLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    if (IsValid()) {
        item->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
        return;
    }
    if (GetShow()) item->txtTime->SetText(Text("^text_rebate_end"));
    item->imgShade->SetActive(true);
}

void LuckyFlopLogic::OnClickItem(const Ref<UIActivityItem>&) {
    if (!IsValid()) return;
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    OpenWindow();
}

bool LuckyFlopLogic::OpenWindow() {
    if (!IsValid()) return false;
    // A gift id of 0 means the state has not been fetched; the reply to the request then opens the
    // window, so true can come before anything shows.
    if (m_DataFlipCard && m_DataFlipCard->gi != 0)
        UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UILuckyFlopWindow>();
    else
        HttpMsgReq::SendFlipCardGetInfo();
    // Writes the time once per run: later openings find a value past startTime and leave it.
    if (ISavedPrefs::GetInt(FirstOpenKey, 0, true) < activity->startTime)
        ISavedPrefs::SetInt(FirstOpenKey, UtilTime::GetServerTime(), true);
    return true;
}

} // namespace Zandrel
