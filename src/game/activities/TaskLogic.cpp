/*
 * Passes progress reports on to the features that count tasks, and works out type, progress,
 * completion and wording for configured tasks. UpdateTask first serves the keys that have a
 * receiver of their own, then hands the report to the general receivers. IsType, GetProgress and
 * IsTaskFinish turn the first number of a type list into a key through GetTaskKey and then choose
 * the rule for that key. Live values come from the player data and the other logics; the class
 * itself keeps two lookup dictionaries and the list of reader progress. That list has to be
 * emptied before a report and shown after it, as UpdateBookTask does.
 */
#include "game/activities/TaskLogic.h"

#include <algorithm>

#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/prompt/UIBookTaskProgressPromptWindow.h"
#include "game/activities/tasks/BookTaskProgress.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/CountedText.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// New task types and the keys they count, as the achievement and daily-task tables number them.
constexpr std::pair<ETaskType, ETaskKey> NewTaskTypes[] = {
    {ETaskType::LoginEveryDay, ETaskKey::LoginEveryDayKey},
    {ETaskType::LoginDay, ETaskKey::LoginDaysKey},
    {ETaskType::LoginWeek, ETaskKey::LoginWeekKey},
    {ETaskType::LoginContinue, ETaskKey::LoginContinueKey},
    {ETaskType::Choice, ETaskKey::SelectAnyOptionsKey},
    {ETaskType::PayChoice, ETaskKey::SelectPaymentOptionsKey},
    {ETaskType::Chapter, ETaskKey::ChapterKey},
    {ETaskType::ChapterTotal, ETaskKey::ChapterTotalKey},
    {ETaskType::ChapterOneDay, ETaskKey::ChapterOneDayKey},
    {ETaskType::ChapterPeriod, ETaskKey::ChapterPeriodKey},
    {ETaskType::Book, ETaskKey::BookKey},
    {ETaskType::BookTotal, ETaskKey::BookTotalKey},
    {ETaskType::VideoChapter, ETaskKey::VideoChapterKey},
    {ETaskType::VideoShop, ETaskKey::VideoShopKey},
    {ETaskType::VideoTotal, ETaskKey::VideoTotalKey},
    {ETaskType::ConsumeDiamond, ETaskKey::UseDiamondsKey},
    {ETaskType::ConsumeTicket, ETaskKey::UseTicketsKey},
    {ETaskType::ConsumeRmoney, ETaskKey::UseRMoneyKey},
    {ETaskType::CollectCloth, ETaskKey::CollectClothKey},
    {ETaskType::CollectHeadFrame, ETaskKey::CollectHeadFrameKey},
    {ETaskType::CollectHeadSculpture, ETaskKey::CollectHeadSculptureKey},
    {ETaskType::LeaveMessage, ETaskKey::LeaveMessageKey},
    {ETaskType::LikeGive, ETaskKey::LikeGiveKey},
    {ETaskType::LikeReceive, ETaskKey::LikeReceiveKey},
    {ETaskType::Follow, ETaskKey::FollowKey},
    {ETaskType::FollowTotal, ETaskKey::FollowTotalKey},
    {ETaskType::FansTotal, ETaskKey::FansTotalKey},
    {ETaskType::ShareChattingRoom, ETaskKey::ShareChattingRoomKey},
    {ETaskType::Share, ETaskKey::ShareAppKey},
    {ETaskType::DailyTask, ETaskKey::DailyTaskKey},
    {ETaskType::TimeTotal, ETaskKey::TimeTotalKey},
    {ETaskType::InviteFriends, ETaskKey::InviteFriendsKey},
    {ETaskType::Level, ETaskKey::LevelKey},
    {ETaskType::TimeDay, ETaskKey::TimeDayKey},
    {ETaskType::BindAccount, ETaskKey::BindAccountKey},
    {ETaskType::Login, ETaskKey::LoginKey},
    {ETaskType::UseClothCuppon, ETaskKey::UserClothCoppunKey},
    {ETaskType::GetWardrobe, ETaskKey::GetWardrobeKey},
};

// Old types and keys differ by this fixed amount: type 7 has key 107, and key 107 gives type 7
// back. Another value would pair the old types in the tables with other keys.
constexpr int OldTaskKeyOffset = 100;
constexpr int LoginEveryDayType = int(ETaskType::LoginEveryDay);
constexpr int ChapterPeriodType = int(ETaskType::ChapterPeriod);
/// Custom activities that count currencies and charges.
constexpr int CurrencyDiamonds = 1;
constexpr int CurrencyTickets = 2;
constexpr int CurrencyRMoney = 3;
/// What the flip-card event counts.
constexpr int FlipReading = 1;
constexpr int FlipSpending = 2;

// Both divisions drop the remainder, so 119,999 ms becomes 119 seconds and then 1 minute: a minute
// counts once it is full.
int Minutes(int64_t milliseconds) {
    return int(milliseconds / 1000 / 60);
}

// Gives 0 for a position the list does not have, so a short type list reads as zero hours or id 0
// instead of running past the end.
int At(const List<int>& types, std::size_t index) {
    return index < types.size() ? types[index] : 0;
}

/// Chapters today, or the first achievement target once the best day has reached it.
int ChapterOneDayProgress() {
    const Shared<DailyChapter> today = UserData().GetDailyChapter();
    const auto& achievements = Config::Get()->achievement_new;
    const auto rows = achievements ? achievements->GetAchievementList(int(ETaskKey::ChapterOneDayKey), {})
                                   : List<Shared<ConfigAchievementNew>>();
    // The target is returned in place of hc, so the figure stops there: with a first target of 5
    // and hc at 8 the result is 5, even when c is 2. Below the target, or without a table or rows,
    // the result is c.
    if (!rows.empty() && today->hc >= rows[0]->GetCondition(0)) return rows[0]->GetCondition(0);
    return today->c;
}

int ReadAndCollectedBooks() {
    const auto& books = *DataCenter::Get()->m_dataCenterBook;
    // Looks up each favourite in the reading list, so a book has to be in both to count, and an
    // empty list on either side gives 0.
    return int(std::count_if(books.m_listFavoriteBooks.begin(), books.m_listFavoriteBooks.end(),
                             [&](int id) { return books.m_listContinueReadingBooks.Contains(id); }));
}

} // namespace

TaskLogic::TaskLogic() {
    InitTaskKey();
}

void TaskLogic::InitTaskKey() {
    for (const auto& [type, key] : NewTaskTypes) newTaskTypeDic.Set(int(type), int(key));
    // Built from the first dictionary with the pairs turned round, so both hold the same table.
    // Keys must be unique in NewTaskTypes: with two types on one key, this dictionary has room for
    // one of them and GetNewTaskType could not give back the other.
    for (const auto& [type, key] : newTaskTypeDic) newTaskKeyDic.Set(key, type);
}

// Of the optional arguments, reduce goes to the limited tasks alone, and parameters go to the task
// centre and the achievements alone.
void TaskLogic::UpdateTask(ETaskKey taskKey, int num, EFinishTaskType reduce, const List<int>& parameters) {
    LogicMgr& logics = *LogicMgr::Get();
    DataCenterActivity& activities = *DataCenter::Get()->m_dataCenterActivity;
    const int cumulative = int(ECustomActivity::CUMULATIVE_CONSUMPTION);
    switch (taskKey) {
        case ETaskKey::CompleteChaptersKey:
            if (logics.m_LuckyFlopLogic) logics.m_LuckyFlopLogic->AddTask(FlipReading, 1);
            break;
        // The list holds the currency first and the amount second, so 30 tickets go in as {2, 30}.
        case ETaskKey::UseTicketsKey: activities.AddProcess(cumulative, {CurrencyTickets, num}); break;
        case ETaskKey::UseDiamondsKey:
            activities.AddProcess(cumulative, {CurrencyDiamonds, num});
            if (logics.m_LuckyFlopLogic) logics.m_LuckyFlopLogic->AddTask(FlipSpending, num);
            break;
        case ETaskKey::UseRMoneyKey: activities.AddProcess(cumulative, {CurrencyRMoney, num}); break;
        case ETaskKey::FirstCompleteReadBooksKey:
            // Sent before the general report below and without asking IsActivityValid, so the
            // limited tasks get this key as Trigger even while no activity is valid. If one is
            // valid by the time of the later check, the same num arrives a second time as Finish.
            if (logics.m_LimitedTaskLogic)
                logics.m_LimitedTaskLogic->UpdateProgress(int(taskKey), num, reduce, ELimitTaskStateType::Trigger);
            break;
        case ETaskKey::AccumulateChargeNumKey:
            // Charges have no currency to tell apart, so the first place is 0 and the number keeps
            // the second place.
            activities.AddProcess(int(ECustomActivity::ACCUMULATE_CHARGE_NUM), {0, num});
            break;
        case ETaskKey::AccumulateChargeDayKey:
            activities.AddProcess(int(ECustomActivity::ACCUMULATE_CHARGE_DAY), {0, num});
            break;
        default: break;
    }
    // The activities come with the first login; reports may come before it.
    if (logics.m_PremiumOptionLogic) logics.m_PremiumOptionLogic->AddTask(taskKey, num);
    // This logic and the last three below are used without a null check, so they must exist before
    // the first report. The premium option and the limited tasks may still be absent.
    logics.m_BonusRewardLogic->UpdateProgress(taskKey, num);
    if (logics.m_LimitedTaskLogic && logics.m_LimitedTaskLogic->IsActivityValid())
        logics.m_LimitedTaskLogic->UpdateProgress(int(taskKey), num, reduce, ELimitTaskStateType::Finish);
    logics.m_PlayerLevelLogic->AddPlayerExp(int(taskKey), num);
    logics.m_TaskCenterLogic->UpdateProgress(int(taskKey), num, parameters);
    logics.m_AchievementLogic->UpdateProgress(int(taskKey), num, parameters);
}

void TaskLogic::PlayBookTaskProgress() {
    if (bookTaskProgressList.empty() || !LevelStartor::Get() || LevelStartor::Get()->domain != EDomain::BookReader)
        return;
    // Sorts the member list in place before the window gets it. Showing does not empty the list,
    // nor does the early return above.
    SortBookTaskProgress();
    Log::Info("任务条目数：{0}", bookTaskProgressList.size());
    if (const auto prompt = UI::Get()->GetWindow<UIBookTaskProgressPromptWindow>())
        prompt->ShowWindow(bookTaskProgressList);
}

void TaskLogic::UpdateBookTask(ETaskKey taskKey, int num) {
    // Without this, entries left over from an earlier report would appear in the prompt again.
    bookTaskProgressList.clear();
    UpdateTask(taskKey, num);
    PlayBookTaskProgress();
}

void TaskLogic::SortBookTaskProgress() {
    std::stable_sort(bookTaskProgressList.begin(), bookTaskProgressList.end(),
                     [](const auto& a, const auto& b) { return Compare(*a, *b); });
}

// A strict order, as std::stable_sort requires: equal entries give false both ways and keep the
// order in which they were added. Written as (type, taskId), (1, 9) comes before (2, 3), and (2,
// 3) before (2, 8).
bool TaskLogic::Compare(const BookTaskProgress& task1, const BookTaskProgress& task2) {
    if (task1.type != task2.type) return task1.type < task2.type;
    return task1.taskId < task2.taskId;
}

int TaskLogic::GetTaskType(int taskKey, bool isNewTask) const {
    return isNewTask ? GetNewTaskType(taskKey) : GetOldTaskType(taskKey);
}

int TaskLogic::GetTaskKey(int taskType, bool isNewTask) const {
    return isNewTask ? GetNewTaskKey(taskType) : GetOldTaskKey(taskType);
}

int TaskLogic::GetNewTaskType(int taskKey) const {
    // The fallback matters for keys such as ClaimAchievementKey, which has no entry in
    // NewTaskTypes: one number serves as its type and its key, and GetTaskDes relies on that when
    // it compares a type with the key.
    return newTaskKeyDic.Get(taskKey, taskKey);
}

int TaskLogic::GetOldTaskType(int taskKey) const {
    return taskKey - OldTaskKeyOffset;
}

int TaskLogic::GetNewTaskKey(int taskType) const {
    return newTaskTypeDic.Get(taskType, taskType);
}

int TaskLogic::GetOldTaskKey(int taskType) const {
    return taskType + OldTaskKeyOffset;
}

bool TaskLogic::IsType(const List<int>& types, int taskKey, bool isNewTask, const List<int>& parameters) const {
    // An empty list matches no report. For keys other than ChapterPeriodKey the key alone decides,
    // and parameters is not read.
    if (types.empty() || GetTaskKey(types[0], isNewTask) != taskKey) return false;
    if (taskKey != int(ETaskKey::ChapterPeriodKey)) return true;
    // A period needs both its hours and the time of the report; with one of them missing, the
    // report does not count.
    if (types.size() < 3 || parameters.empty()) return false;
    const int from = types[1] * UtilTime::HOUR_SECOND;
    const int to = types[2] * UtilTime::HOUR_SECOND;
    const int64_t sinceMidnight = int64_t(parameters[0]) - UtilTime::GetLocalDayZeroHourSecond();
    // The start belongs to the period and the end does not: with hours 20 and 22, a report at
    // 21:00 is 75,600 seconds into the day and lies between 72,000 and 79,200, while one at 22:00
    // sharp is out.
    if (types[1] < types[2]) return from <= sinceMidnight && sinceMidnight < to;
    // Reached when the period runs over midnight: with hours 22 and 6, 23:00 passes the first test
    // and 05:00 the second. Equal hours come here too and cover the whole day, since a time is
    // either before that hour or not.
    return sinceMidnight >= from || sinceMidnight < to;
}

int TaskLogic::GetProgress(const List<int>& types, int progress, bool isNewType) const {
    if (types.empty()) return progress;
    const DataCenterUser& user = UserData();
    switch (ETaskKey(GetTaskKey(types[0], isNewType))) {
        case ETaskKey::InviteFriendsKey: return user.m_iInviteCount;
        // The number after the type selects the achievement, and its progress is the step its
        // record has reached, or 0 while there is no record.
        case ETaskKey::ClaimAchievementKey: {
            const DataUserAchievement* record =
                LogicMgr::Get()->m_AchievementLogic->GetDateUserAchievement(At(types, 1));
            return record ? record->step : 0;
        }
        case ETaskKey::ReadAndCollectBooksKey: return ReadAndCollectedBooks();
        case ETaskKey::LoginContinueKey: return user.m_iLoginContinueDay;
        case ETaskKey::ChapterTotalKey: return user.m_iFinishChapterNum;
        case ETaskKey::ChapterOneDayKey: return ChapterOneDayProgress();
        case ETaskKey::BookTotalKey: return user.m_iFinishBookNum;
        case ETaskKey::CollectClothKey: return user.m_iWardrobeCount;
        case ETaskKey::TimeTotalKey: return Minutes(user.m_iTotalOnlineTime);
        case ETaskKey::LevelKey: return LogicMgr::Get()->m_PlayerLevelLogic->GetCurLevel();
        case ETaskKey::TimeDayKey: return Minutes(user.m_iDayOnlineTime);
        // A yes-or-no state put as a count, so that it can be compared with a target of 1.
        case ETaskKey::BindAccountKey: return user.m_iLoginType != int(ELoginType::Guest) ? 1 : 0;
        case ETaskKey::CollectHeadFrameKey: return PropData().m_iHeadFrameCount;
        case ETaskKey::CollectHeadSculptureKey: return PropData().m_iHeadSculptrueCount;
        case ETaskKey::LikeReceiveKey: return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().likeCount;
        case ETaskKey::FollowTotalKey: return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().follower;
        case ETaskKey::FansTotalKey: return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().fan;
        default: return progress;
    }
}

bool TaskLogic::IsTaskFinish(const List<int>& types, int condition, int progress, bool isNewTask) const {
    if (types.empty()) return progress >= condition;
    switch (ETaskKey(GetTaskKey(types[0], isNewTask))) {
        case ETaskKey::ClaimAchievementKey:
        // These two fetch their live value here. The default branch compares the progress it is
        // given, so a caller who wants the live value of another key has to pass in the result of
        // GetProgress.
        case ETaskKey::ReadAndCollectBooksKey: return GetProgress(types, progress, isNewTask) >= condition;
        case ETaskKey::LoginEveryDayKey:
            // Neither condition nor progress matters here. The task is done if nothing was claimed
            // today, or once the hours in types[1] have passed since the last claim: claimed at
            // 10:00 with 4 hours, it is not done at 14:00 sharp but is a second later.
            return !ClaimedToday() ||
                   int64_t(UserData().m_iLoginRewardDate) + int64_t(At(types, 1)) * UtilTime::HOUR_SECOND <
                       UtilTime::GetServerTime();
        case ETaskKey::ChapterOneDayKey: return UserData().GetDailyChapter()->hc >= condition;
        default: return progress >= condition;
    }
}

std::string TaskLogic::GetTaskDes(const List<int>& types, int needProgress) const {
    const int type = At(types, 0);
    const std::string key = Concat("^text_new_task_des", type);
    // The second value is the number of hours between two claims, the same one that
    // GetClaimableTime adds.
    if (type == LoginEveryDayType) return Text(key, needProgress, At(types, 1));
    if (type == ChapterPeriodType) {
        // A time is written as one word, "20:00", which no line breaks in two.
        const std::string from = Format("{0}:00", At(types, 1)), to = Format("{0}:00", At(types, 2));
        // needProgress goes in twice: once to choose the wording for the count, and once as the
        // first value in the text.
        return CountedText(key, needProgress, {needProgress, from, to});
    }
    // A level and a linked account are no count of things, and the achievement steps have their count in brackets.
    if (type == int(ETaskType::Level) || type == int(ETaskType::BindAccount) ||
        type == int(ETaskKey::ClaimAchievementKey))
        return Text(key, needProgress);
    return CountedText(key, needProgress, {needProgress});
}

int TaskLogic::GetClaimableTime(const List<int>& types) const {
    // A claim from an earlier day gives 0 as well, so the wait ends at the player's midnight even
    // if its hours have not run out.
    if (At(types, 0) != LoginEveryDayType || !ClaimedToday()) return 0;
    // Added in 64 bits, so a large date plus the hours cannot overflow an int before the
    // comparison.
    const int64_t next = int64_t(UserData().m_iLoginRewardDate) + int64_t(At(types, 1)) * UtilTime::HOUR_SECOND;
    // The strict comparison agrees with IsTaskFinish: in the very second of next, the task is
    // still not claimable and next is returned.
    return next < UtilTime::GetServerTime() ? 0 : Numbers::Narrow(next);
}

int TaskLogic::TodayStart() {
    return UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), UserData().m_TimeZoneOffset);
}

bool TaskLogic::ClaimedToday() {
    const int claimed = UserData().m_iLoginRewardDate;
    // A date of 0 means that there has been no claim, and is ruled out whatever TodayStart
    // returns. A claim exactly at midnight belongs to the new day.
    return claimed != 0 && claimed >= TodayStart();
}

} // namespace Zandrel
