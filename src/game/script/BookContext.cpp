/*
 * Gathers what scripts may ask of a book: its tables, role names, item names and story state.
 * LoadScriptTables reads the tables and ends with InitRoleNameList, which derives the role lists
 * and the main player from configResList; the search for special names and the item counts rest on
 * these. State queries go through storyData and give 0 where something is absent. The static
 * pointer s_current marks the open book for Current and IsOpen.
 */
#include "game/script/BookContext.h"

#include "game/kernel/util/Util.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {

namespace {

constexpr std::string_view Ellipsis = "...";

// Owns nothing. The destructor clears it when the open book goes, or Current would return a dead
// object.
BookContext* s_current = nullptr;

template <class Row>
List<std::string> LowerCaseNames(const TConfigList<Row>& table, std::string Row::*column = &Row::name) {
    // Rows with an empty name are left out, so no empty word reaches the caller. Duplicates stay.
    List<std::string> names;
    for (const auto& row : table.values())
        if (!(*row.*column).empty()) names.push_back(Strings::ToLower(*row.*column));
    return names;
}

/// How many bytes at the start of `text` read as `name` in lower case; 0 when they do not.
std::size_t LengthOfName(std::string_view text, std::string_view name) {
    // `name` must not be empty, as its first byte is read. The case bit lets one comparison reject
    // a name early: 'M' and 'm' both become 0x6D. A text that starts with a non-ASCII byte skips
    // this test, because the bit says nothing about case there.
    constexpr unsigned char CaseBit = 0x20, FirstNonAscii = 0x80;
    const unsigned char first = text.empty() ? 0 : text.front();
    if (first < FirstNonAscii && (first | CaseBit) != (name.front() | CaseBit)) return 0;

    // Steps over as many characters of the text as the name has, not as many bytes, since a change
    // of case can change a character's size. For the name "mr. lee" and the text "Mr. Lee: hi",
    // seven characters are passed, "Mr. Lee" is lowered and matches, and the result is 7.
    std::size_t length = 0;
    for (std::size_t read = 0; read < name.size() && length < text.size(); Strings::Decode(name, read))
        Strings::Decode(text, length);
    return Strings::ToLower(text.substr(0, length)) == name ? length : 0;
}

bool EndsAWord(std::string_view rest, std::string_view splitters) {
    std::size_t position = 0;
    // The empty test must come first, as front() needs a character.
    return rest.empty() || splitters.find(rest.front()) != splitters.npos ||
           Strings::IsWhiteSpace(Strings::Decode(rest, position));
}

} // namespace

BookContext::~BookContext() {
    if (s_current == this) s_current = nullptr;
}

BookContext& BookContext::Current() {
    // One empty book is shared by all calls made while none is open, so callers need no null test.
    // Whatever is written to it stays there for the next caller.
    static BookContext s_none;
    return s_current ? *s_current : s_none;
}

bool BookContext::IsOpen() {
    return s_current;
}

void BookContext::MakeCurrent() {
    s_current = this;
}

void BookContext::LoadScriptTables(std::string_view bookName) {
    mBookName = bookName;
    configResList = {};
    configAvatarList = {};
    configResList.LoadBook(mBookName);
    LoadStoryTable(configAvatarList, mBookName, "avatar");
    LoadStoryTable(configAvatarEnList, mBookName, "avatar_en");
    LoadStoryTable(configItemPropList, mBookName, "item_prop");
    LoadStoryTable(configItemSearchingList, mBookName, "item_searching");
    LoadStoryTable(configItemSignList, mBookName, "item_sign");
    LoadStoryTable(configItemCollectList, mBookName, "item_collect");
    LoadStoryTable(configItemVademecumList, mBookName, "item_vademecum");
    LoadStoryTable(configItemJournalList, mBookName, "item_journal");
    LoadStoryTable(configMagicBookList, mBookName, "item_magic");
    configClothList = {};
    configClothList.Load();
    // Must follow the loading of configResList, or the lists would be built from the emptied
    // table.
    InitRoleNameList();
}

void BookContext::InitRoleNameList() {
    mRoleList.clear();
    mSpecialRoleList.clear();
    mMainPlayerNames.clear();
    for (const auto& row : configResList.FindResByType(EResSubDir::role)) {
        const std::string name = Strings::Trim(row->name);
        mRoleList.push_back(name);
        // Only the part before the first '|' counts: "1|x" marks a main player, "x|1" does not.
        if (Strings::SplitViews(row->type, '|').front() == "1") mMainPlayerNames.push_back(row->name);
        if (name.find_first_of(" .") != name.npos) mSpecialRoleList.push_back(name);
    }
    if (mMainPlayerNames.empty() && !mRoleList.empty()) mMainPlayerNames.push_back(mRoleList.front());
    mMainPlayerName = mMainPlayerNames.empty() ? std::string() : mMainPlayerNames.front();

    mUnknownRoleList = {"???", "unknown", "housekeeper", std::string(Ellipsis)};
    mRoleList.Append(mUnknownRoleList);
    // The loop above sees only the table's rows, so the one unknown name that holds a full stop is
    // added by hand.
    mSpecialRoleList.emplace_back(Ellipsis);
}

std::optional<BookContext::SpecialName> BookContext::FindFirstSpecialRoleName(std::string_view text, std::size_t start,
                                                                              std::string_view splitters) const {
    // remove_prefix must not go past the end, so a start beyond it is cut to it; the text left is
    // then empty and nothing matches.
    text.remove_prefix(std::min(start, text.size()));
    std::optional<SpecialName> longest;
    for (const std::string& name : mSpecialRoleList) {
        const std::size_t length = LengthOfName(text, name);
        // Length 0 means no match, and on a tie the name listed first stays. With "mr. lee" and
        // "mr. lee jr." listed and ':' a splitter, "Mr. Lee Jr.: hi" gives 7 and 11, so the longer
        // one is kept.
        if (length <= (longest ? longest->length : 0)) continue;
        // The result's name is a view into mSpecialRoleList, so it must not be used after
        // InitRoleNameList has rebuilt the list.
        if (name == Ellipsis || EndsAWord(text.substr(length), splitters)) longest = SpecialName{name, length};
    }
    return longest;
}

List<std::string> BookContext::ResNames(EResSubDir subDir) const {
    List<std::string> names;
    // Names are passed on as the table holds them, with no lowering here, unlike in
    // LowerCaseNames.
    for (const auto& row : configResList.values())
        if (row->subDir == subDir) names.push_back(row->name);
    return names;
}

List<std::string> BookContext::AvatarConfigNames() const {
    List<std::string> names = LowerCaseNames(configAvatarList, &ConfigBookAvatar::avatarName);
    names.Append(LowerCaseNames(configAvatarEnList));
    return names;
}

List<std::string> BookContext::ItemPropNames() const {
    return LowerCaseNames(configItemPropList);
}

List<std::string> BookContext::ItemSignNames() const {
    return LowerCaseNames(configItemSignList);
}

List<std::string> BookContext::ItemSearchingNames() const {
    return LowerCaseNames(configItemSearchingList);
}

List<std::string> BookContext::ItemCollectNames() const {
    return LowerCaseNames(configItemCollectList);
}

List<std::string> BookContext::AllItemNames() const {
    // The four sources are joined as they are, so a name found in two of them appears twice.
    List<std::string> names = ItemSignNames();
    names.Append(ItemPropNames());
    names.Append(ItemSearchingNames());
    names.Append(ResNames(EResSubDir::item));
    return names;
}

int BookContext::GetAvatarConfigPartID(std::string_view role, std::string_view avatarName) const {
    // configAvatarList is asked first, by role and name, then configAvatarEnList by name alone.
    // The number is avatarNo in the first and partID in the second.
    if (const auto row = configAvatarList.FindAvatar(role, avatarName)) return row->avatarNo;
    const auto olderRow = configAvatarEnList.FindAvatar(avatarName);
    return olderRow ? olderRow->partID : 0;
}

EAvatar BookContext::GetAvatarConfigPosition(std::string_view role, std::string_view avatarName) const {
    // In this table partId is the kind of avatar. It is not the partID of configAvatarEnList,
    // which holds the number; there the kind is in position.
    if (const auto row = configAvatarList.FindAvatar(role, avatarName)) return EAvatar(row->partId);
    const auto oldRow = configAvatarEnList.FindAvatar(avatarName);
    return EAvatar(oldRow ? oldRow->position : 0);
}

bool BookContext::ItemIsProperty(std::string_view name) const {
    const auto row = configResList.FindRes(EResSubDir::item, name);
    // A resName of "0" marks a property. An item that is not in the table is none.
    return row && row->resName == "0";
}

int BookContext::GetCurCmdIndexByParyName(const std::string& partName, int remainLine) const {
    return 0;
}

Shared<DataStoryRole> BookContext::FindStoryRole(std::string_view role) const {
    // storyData is empty in a book that is only compiled, so the state queries must accept a null
    // role.
    return storyData ? storyData->FindRole(role) : nullptr;
}

int BookContext::GetRoleProp(std::string_view role, std::string_view prop) const {
    const auto state = FindStoryRole(role);
    return state ? state->GetProp(prop) : 0;
}

int BookContext::GetRoleAvatar(std::string_view role, EAvatar type) const {
    const auto state = FindStoryRole(role);
    const auto avatar = state ? state->FindAvatar(type) : nullptr;
    return avatar ? avatar->index : 0;
}

int BookContext::ItemCount(std::string_view item) const {
    const auto player = FindStoryRole(mMainPlayerName);
    return player ? player->ItemCount(item) : 0;
}

bool BookContext::IsItemGained(std::string_view item) const {
    return ItemCount(item) > 0;
}

void BookContext::NoteParsedItem(std::string_view item) {
    // The set tells whether the item is new, while the list keeps the order of first appearance.
    // "Key" and "KEY" are listed once, as "KEY". Emptying the list alone would keep items already
    // noted from being listed again.
    const auto [name, isNew] = m_parsedItems.insert(Strings::ToUpper(item));
    if (isNew) storyParseItemList.push_back(*name);
}

void BookContext::NoteParsedProp(const std::string& role, const std::string& prop) {
    // The first property noted for a role creates its list. Names are compared as written, so a
    // difference in case makes a second entry.
    List<std::string>& props = storyParsePropList.GetOrAdd(role);
    if (!props.Contains(prop)) props.push_back(prop);
}

void BookContext::LogLineError(int chapter, int line, std::string_view content, std::string_view message) {
    Util::BookLogError(mBookName, chapter, line, content, message);
}

} // namespace Zandrel
