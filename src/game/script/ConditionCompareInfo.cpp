/*
 * Turns the text of a condition into an object that can test the story, and back into text.
 * ParseAny offers the text to one kind after another, and the first that fits copies what it needs
 * into a new condition. A comparison asked later fetches the present value from BookContext and
 * hands it to Holds with the stored operator and operand. Parsing and testing each use the book
 * that is current at that moment.
 */
#include "game/script/ConditionCompareInfo.h"

#include "game/script/BookContext.h"
#include "game/script/TokenMatch.h"

namespace Zandrel {

namespace {

/// In the order of `EConditionCompare`, from `Greater`.
constexpr std::array<std::string_view, 5> OperatorTexts = {">", ">=", "=", "<=", "<"};

// Null gives false, so a condition whose operator was never filled in does not hold, whatever the
// numbers are.
bool Holds(int state, EConditionCompare compare, int wanted) {
    switch (compare) {
        case EConditionCompare::Greater: return state > wanted;
        case EConditionCompare::GreaterEqual: return state >= wanted;
        case EConditionCompare::Equal: return state == wanted;
        case EConditionCompare::LessEqual: return state <= wanted;
        case EConditionCompare::Less: return state < wanted;
        default: return false;
    }
}

/// Matches the tokens given so far, then an operator and a number. A match gives a condition with those two filled in.
template <class Condition>
Shared<Condition> MatchComparison(TokenMatch& match, std::string_view text) {
    // These two go behind the tokens that the caller has added, as Match takes them in that order.
    // For "Anna love >= 3" the caller's tokens take the first two words, and these take ">=" and
    // "3".
    const Token& compare = match.AddTokenCompareOp();
    const Token& digits = match.AddTokenInt();
    if (!match.Match(text)) return nullptr;

    const std::optional<int> number = Numbers::ParseInt(digits.matchedValue);
    // Digits that do not parse are logged, yet the condition is still made, with 0 as its number,
    // and the text counts as matched.
    if (!number) Log::Error(Concat("parse condition value failed:", text));
    const auto condition = MakeShared<Condition>();
    condition->compareOp = ConditionCompareInfo::ToCompare(compare.matchedValue);
    condition->number = number.value_or(0);
    return condition;
}

template <class Condition>
Shared<Condition> MatchListedItem(Token& (TokenMatch::*addItem)(), std::string_view text) {
    TokenMatch match;
    const Token& item = (match.*addItem)();
    const auto condition = MatchComparison<Condition>(match, text);
    if (condition) condition->sign = item.matchedValue;
    return condition;
}

} // namespace

// The order decides between kinds that take the same text: when "clue" is a listed sign, "clue =
// 2" fits both SignCount and GainCount, so the lists are asked first. GainedItem has to stay last,
// since a kind behind it would get only blank texts.
Shared<ConditionCompareInfo> ConditionCompareInfo::ParseAny(std::string_view text) {
    for (const auto parse : {ConditionCompareInfo_RoleProp::Parse, ConditionCompareInfo_Searching::Parse,
                             ConditionCompareInfo_SignCount::Parse, ConditionCompareInfo_RoleAvatar::Parse,
                             ConditionCompareInfo_GainCount::Parse, ConditionCompareInfo_GainedItem::Parse})
        if (auto condition = parse(text)) return condition;
    return nullptr;
}

// The position in OperatorTexts plus one is the enumerator, because Null holds 0: "<=" stands at 3
// and gives LessEqual, which is 4. An unknown text gives Null.
EConditionCompare ConditionCompareInfo::ToCompare(std::string_view text) {
    const auto found = std::ranges::find(OperatorTexts, text);
    if (found != OperatorTexts.end()) return static_cast<EConditionCompare>(found - OperatorTexts.begin() + 1);
    Log::Error(Concat("parse condition compare op failed:", text));
    return EConditionCompare::Null;
}

std::string ConditionCompareInfo::FromCompare(EConditionCompare compare) {
    // For Null the subtraction wraps round to the largest size_t, so the single bound check below
    // catches it too.
    const std::size_t index = static_cast<std::size_t>(compare) - 1;
    return std::string(index < OperatorTexts.size() ? OperatorTexts[index] : "null");
}

List<std::string> ConditionCompareInfo::Operators() {
    return List<std::string>(OperatorTexts.begin(), OperatorTexts.end());
}

bool ConditionCompareInfo::IsSuccess() const {
    return false;
}

Shared<ConditionCompareInfo> ConditionCompareInfo_RoleProp::Parse(std::string_view text) {
    TokenMatch match;
    const Token& role = match.AddTokenRole();
    const Token& prop = match.AddTokenItemPropList();
    const auto condition = MatchComparison<ConditionCompareInfo_RoleProp>(match, text);
    if (!condition) return nullptr;
    condition->role = role.matchedValue;
    condition->prop = prop.matchedValue;
    return condition;
}

std::string ConditionCompareInfo_RoleProp::ToString() const {
    return Format("{0} {1} {2} {3}", role, prop, FromCompare(compareOp), number);
}

bool ConditionCompareInfo_RoleProp::IsSuccess() const {
    return Holds(BookContext::Current().GetRoleProp(role, prop), compareOp, number);
}

std::string ConditionCompareInfo_ListedItem::ToString() const {
    return Format("{0} {1} {2}", sign, FromCompare(compareOp), number);
}

bool ConditionCompareInfo_ListedItem::IsSuccess() const {
    return Holds(BookContext::Current().ItemCount(sign), compareOp, number);
}

Shared<ConditionCompareInfo> ConditionCompareInfo_Searching::Parse(std::string_view text) {
    return MatchListedItem<ConditionCompareInfo_Searching>(&TokenMatch::AddTokenItemSearchingList, text);
}

Shared<ConditionCompareInfo> ConditionCompareInfo_SignCount::Parse(std::string_view text) {
    const auto condition = MatchListedItem<ConditionCompareInfo_SignCount>(&TokenMatch::AddTokenItemSignList, text);
    // Only a text that matched is noted, so a failed try on the way through ParseAny leaves
    // nothing in the book.
    if (condition) BookContext::Current().NoteParsedItem(condition->sign);
    return condition;
}

Shared<ConditionCompareInfo> ConditionCompareInfo_RoleAvatar::Parse(std::string_view text) {
    TokenMatch match;
    const Token& role = match.AddTokenRole();
    const Token& part = match.AddTokenAvatar();
    const Token& compare = match.AddTokenCompareOp();
    const Token& target = match.AddTokenAvatarConfigName();
    if (!match.Match(text)) return nullptr;

    const auto condition = MakeShared<ConditionCompareInfo_RoleAvatar>();
    condition->role = role.matchedValue;
    // Calling value() needs a result, so every word that AddTokenAvatar offers has to be the name
    // of an EAvatar enumerator.
    condition->avatarType = ParseEnum<EAvatar>(part.matchedValue).value();
    condition->compareOp = ToCompare(compare.matchedValue);
    condition->target = target.matchedValue;
    return condition;
}

std::string ConditionCompareInfo_RoleAvatar::ToString() const {
    return Format("{0} {1} {2} {3}", role, EnumName(avatarType), FromCompare(compareOp), target);
}

bool ConditionCompareInfo_RoleAvatar::IsSuccess() const {
    const BookContext& book = BookContext::Current();
    // Both sides are numbers for a part: the one the role has now, and the one the target name
    // gives for that role. The target is looked up at each test.
    return Holds(book.GetRoleAvatar(role, avatarType), compareOp, book.GetAvatarConfigPartID(role, target));
}

Shared<ConditionCompareInfo> ConditionCompareInfo_GainCount::Parse(std::string_view text) {
    TokenMatch match;
    // The expected word is cut from the text itself, so any name fits if a blank and an operator
    // follow. "rose < 3" expects "rose", then reads "<" and "3".
    const Token& item = match.AddTokenFirstName(Strings::SplitViews(text, ' '));
    const auto condition = MatchComparison<ConditionCompareInfo_GainCount>(match, text);
    if (!condition) return nullptr;
    condition->item = item.matchedValue;
    BookContext::Current().NoteParsedItem(condition->item);
    return condition;
}

std::string ConditionCompareInfo_GainCount::ToString() const {
    return Format("{0} {1} {2}", item, FromCompare(compareOp), number);
}

bool ConditionCompareInfo_GainCount::IsSuccess() const {
    return Holds(BookContext::Current().ItemCount(item), compareOp, number);
}

Shared<ConditionCompareInfo> ConditionCompareInfo_GainedItem::Parse(std::string_view text) {
    const std::string_view name = Strings::TrimView(text);
    if (name.empty()) return nullptr;
    const auto condition = MakeShared<ConditionCompareInfo_GainedItem>();
    condition->itemName = name;
    // The condition keeps the whole trimmed text in its own case, while the book is told only the
    // part before the first blank or operator character. If there is none, substr takes it all.
    BookContext::Current().NoteParsedItem(name.substr(0, name.find_first_of(" ><=")));
    return condition;
}

std::string ConditionCompareInfo_GainedItem::ToString() const {
    return itemName;
}

bool ConditionCompareInfo_GainedItem::IsSuccess() const {
    return BookContext::Current().IsItemGained(itemName);
}

} // namespace Zandrel
