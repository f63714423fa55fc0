/*
 * Holds the event's counts and answers what a group needs, how many exchanges remain and which
 * extra chances are claimed. FromReply copies the group list and reads three JSON maps; later
 * calls change those maps in place as the service accepts exchanges, trades and claims. Group
 * rules stay as text such as "101,2|102,1" and are split by Pairs at each question. Map keys are
 * text, so each lookup by id has to go through Key.
 */
#include "game/events/puzzle/DataCollectPuzzles.h"

#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

std::string Key(int id) {
    return Concat(id);
}

template <class Map>
void ReadMap(const std::string& text, Map& map, std::string_view name) {
    if (text.empty()) return;
    try {
        // The map is assigned only once the whole text has been read, so a bad text leaves it as
        // it was, and the other maps are still read.
        map = Json::Read<Map>(text);
    } catch (const JsonError& error) {
        Log::Error(Format("The puzzle's {} do not read: {}", name, error.what()));
    }
}

} // namespace

DataCollectPuzzles DataCollectPuzzles::FromReply(const CollectPuzzleGetInfoResDef& res) {
    DataCollectPuzzles data;
    data.m_exchangeList = res.exchangeConfigList;
    ReadMap(res.icons, data.m_ownedPuzzles, "pieces");
    ReadMap(res.exchangeCount, data.m_exchangedCount, "exchanges");
    ReadMap(res.extraTimesState, data.m_extraCountState, "claims");
    return data;
}

// The pointer leads into m_exchangeList and holds only while that list is unchanged. With
// duplicate ids the first group wins.
const DataExchangePuzzle* DataCollectPuzzles::Group(int id) const {
    for (const DataExchangePuzzle& group : m_exchangeList)
        if (group.id == id) return &group;
    return nullptr;
}

List<std::pair<int, int>> DataCollectPuzzles::Pairs(std::string_view text) {
    List<std::pair<int, int>> pairs;
    for (const std::string& entry : Strings::SplitNonEmpty(text, '|')) {
        const List<std::string> parts = Strings::Split(entry, ',');
        // An entry without a comma is skipped, and a part that is not a number becomes 0:
        // "101,2|102|x,3" gives (101,2) and (0,3).
        if (parts.Count() < 2) continue;
        pairs.push_back({Numbers::ParseInt(parts[0]).value_or(0), Numbers::ParseInt(parts[1]).value_or(0)});
    }
    return pairs;
}

int DataCollectPuzzles::GetBaseExchangeCount(int id) const {
    const DataExchangePuzzle* group = Group(id);
    return group ? group->exchangeLimit : 0;
}

const List<int>* DataCollectPuzzles::GetExtraExchangeCountState(int id) const {
    return m_extraCountState.Find(Key(id));
}

// The text "0" means that the group offers no extra exchanges. An identity it does not list brings
// 0.
int DataCollectPuzzles::GetBaseExtraExchangeCount(int id, int identity) const {
    for (const DataExchangePuzzle& group : m_exchangeList) {
        if (group.id != id || group.extraTimes == "0") continue;
        for (const auto& [who, count] : Pairs(group.extraTimes))
            if (who == identity) return count;
    }
    return 0;
}

// The limit plus the claimed extras, less the exchanges made. With a limit of 3, claims worth 2
// and 1, and 4 exchanges made, 3 + 2 + 1 - 4 leaves 2. The sum is kept in 64 bits until it is
// narrowed at the end.
int DataCollectPuzzles::GetRemainExchangeCount(int id) const {
    int64_t remain = GetBaseExchangeCount(id);
    if (const List<int>* claimed = GetExtraExchangeCountState(id))
        for (const int identity : *claimed) remain += GetBaseExtraExchangeCount(id, identity);
    remain -= m_exchangedCount.Get(Key(id), 0);
    return Numbers::Narrow(remain);
}

bool DataCollectPuzzles::GetExtraChancesReceiveState(int id, int identity) const {
    const List<int>* claimed = GetExtraExchangeCountState(id);
    return claimed && claimed->Contains(identity);
}

void DataCollectPuzzles::AddReceivedChance(int groupId, int identity) {
    List<int>& claimed = m_extraCountState.GetOrAdd(Key(groupId));
    // An identity is listed once at most, because GetRemainExchangeCount adds its extras for each
    // time it appears.
    if (!claimed.Contains(identity)) claimed.push_back(identity);
}

// True also for an unknown group or one without extras: there is nothing left to claim. Whether
// the player holds the identities is not asked here.
bool DataCollectPuzzles::IsAllChancesGained(int groupId) const {
    const DataExchangePuzzle* group = Group(groupId);
    if (!group || group->extraTimes == "0") return true;
    for (const auto& [who, count] : Pairs(group->extraTimes))
        if (!GetExtraChancesReceiveState(groupId, who)) return false;
    return true;
}

int DataCollectPuzzles::GetOwnedPuzzleNum(int puzzleId) const {
    return m_ownedPuzzles.Get(Key(puzzleId), 0);
}

void DataCollectPuzzles::AddOwnedPuzzleNum(int puzzleId, int add) {
    if (int* owned = m_ownedPuzzles.Find(Key(puzzleId)))
        *owned = Numbers::Narrow(int64_t(*owned) + add);
    else if (add > 0)
        m_ownedPuzzles.Set(Key(puzzleId), add);
}

void DataCollectPuzzles::SetOwnedPuzzleNum(int puzzleId, int num) {
    if (int* owned = m_ownedPuzzles.Find(Key(puzzleId))) *owned = num;
}

int DataCollectPuzzles::GetOwnedWildCardNum() const {
    return GetOwnedPuzzleNum(WildCard);
}

void DataCollectPuzzles::AddOwnedWildCardNum(int add) {
    AddOwnedPuzzleNum(WildCard, add);
}

// An unknown group also gives 1, so the result does not show that the piece is really needed.
int DataCollectPuzzles::GetExchangeConditionByGroup(int groupId, int propId) const {
    const DataExchangePuzzle* group = Group(groupId);
    if (!group) return 1;
    for (const auto& [piece, count] : Pairs(group->need))
        if (piece == propId) return count;
    return 1;
}

// With a need of "101,2|102,1" and 5 and 3 pieces owned, an exchange leaves 3 and 2, while a
// recycling leaves 0 and 0. Other types change nothing.
void DataCollectPuzzles::ConsumeOwnedPuzzle(int groupId, int type) {
    const DataExchangePuzzle* group = Group(groupId);
    if (!group || (type != Exchange && type != Recycle)) return;
    for (const auto& [piece, count] : Pairs(group->need)) {
        if (type == Exchange)
            AddOwnedPuzzleNum(piece, -count);
        else
            SetOwnedPuzzleNum(piece, 0);
    }
}

void DataCollectPuzzles::ConsumeExchangeTimes(int groupId, int type) {
    // Recycling does not count against the limit, so callers may pass either type.
    if (type != Exchange) return;
    int& made = m_exchangedCount.GetOrAdd(Key(groupId));
    made = Numbers::Narrow(int64_t(made) + 1);
}

// The answer comes from the window's groups as they were last built, not from the maps alone. UI
// may be null here.
bool DataCollectPuzzles::HasRedPoint() const {
    const auto window = UI::Get() ? UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>() : nullptr;
    return !window || window->GetGroupRedPointState();
}

} // namespace Zandrel
