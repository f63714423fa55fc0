/*
 * Splits a command's text into named property values and turns them into typed answers. Parse
 * fills propertyList word by word, then reads the condition and the cost out of it, so the getters
 * and the success tests depend on it having run. Trouble met while parsing goes to errorMsg, where
 * a later message replaces an earlier one.
 */
#include "game/script/BookScriptCmdPropertyList.h"

#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/script/ConditionCompareInfo.h"
#include "game/script/TokenMatch.h"

namespace Zandrel {

namespace {

using EPropertyName = BookScriptCmdPropertyList::EPropertyName;

constexpr float DefaultSeconds = 0.5f;

// Lowering the word first lets a script write a property's name in any case.
std::optional<EPropertyName> NameOf(std::string_view word) {
    return ParseEnum<EPropertyName>(Strings::ToLower(word));
}

/// A value keeps the blank after its name's colon, as the written form shows it; a text for the player does not,
/// or centred words would sit half a blank off.
std::string ShownText(const std::string& value) {
    return std::string(Strings::TrimView(value));
}

} // namespace

void BookScriptCmdPropertyList::Parse(std::string_view text) {
    // Words before the first property name belong to the message. "Hello there time: 0.5" gives
    // the message "Hello there" and the time " 0.5".
    EPropertyName current = EPropertyName::message;
    std::optional<std::string_view> withoutDot;
    for (std::string_view word = ReadToken(text); !word.empty(); word = ReadToken(text)) {
        // Any word that reads as a property name starts that property, even in the middle of a
        // message. If its colon is missing, the property is still switched to and the rest of the
        // text is kept for the error.
        if (const auto name = NameOf(Strings::TrimView(word))) {
            current = *name;
            if (!ReadDot(text)) withoutDot = text;
            // Appending an empty word creates the entry even when no value follows, and puts the
            // blank before the value's first word. The loop does not end on it, as the next token
            // is read before the test.
            word = {};
        }
        AppendPropertyValue(current, word);
    }
    // Only the last missing colon is reported. The view still points into the caller's text, so it
    // is copied into the message here.
    if (withoutDot) errorMsg = Concat("parse dot failed:", *withoutDot);
    if (const std::string* condition = propertyList.Find(EPropertyName::condition)) ParseCondition(*condition);
    if (const std::string* cost = propertyList.Find(EPropertyName::cost)) ParseCost(*cost);
}

std::string_view BookScriptCmdPropertyList::ReadToken(std::string_view& text) {
    text = Token::SkipSpace(text);
    // A colon is a word of its own, so a value "5:30" is read as "5", ":" and "30" and stored as
    // "5 : 30" after its leading blank. With the blanks skipped, a word is empty only at the end
    // of the text, which is what stops Parse.
    const std::string_view word = text.substr(0, text.starts_with(':') ? 1 : text.find_first_of(" :"));
    text.remove_prefix(word.size());
    return word;
}

bool BookScriptCmdPropertyList::ReadDot(std::string_view& text) {
    // A name that ends the text needs no colon.
    if (text.empty()) return true;
    text = Strings::TrimView(text);
    // On failure the text has lost only its outer blanks, so Parse goes on with the next word.
    if (!IsNextChar(text, ':')) return false;
    text.remove_prefix(1);
    return true;
}

void BookScriptCmdPropertyList::AppendPropertyValue(EPropertyName name, std::string_view word) {
    if (std::string* value = propertyList.Find(name))
        value->append(" ").append(word);
    else
        propertyList.Set(name, std::string(word));
}

void BookScriptCmdPropertyList::ParseCondition(const std::string& value) {
    // A condition that cannot be read leaves conditionInfo empty.
    conditionInfo = ConditionCompareInfo::ParseAny(value);
    if (!conditionInfo) errorMsg = "parse condition failed:" + value;
}

void BookScriptCmdPropertyList::ParseCost(const std::string& value) {
    TokenMatch match;
    // This refers to a token held by `match`, which fills it in during Match, so it must be read
    // before `match` goes.
    const Token& digits = match.AddTokenInt();
    match.AddTokenReadToEnd().tokenType = ETokenType::Option;
    // A value that does not start with a number leaves the cost as it was and reports nothing.
    if (!match.Match(value)) return;

    if (const auto count = Numbers::ParseInt(digits.matchedValue)) {
        costCount = *count;
        // "12 MAGIC" costs 12 of Magic. The ending is matched in capitals only, and any other
        // ending, or none, means Diamond.
        costType = value.ends_with("MAGIC") ? ECostType::Magic : ECostType::Diamond;
    } else {
        errorMsg = "parse int failed:" + value;
    }
}

std::string BookScriptCmdPropertyList::GetMessageProperty() const {
    return ShownText(propertyList.Get(EPropertyName::message));
}

std::string BookScriptCmdPropertyList::GetButtonProperty() const {
    return ShownText(propertyList.Get(EPropertyName::button));
}

std::string BookScriptCmdPropertyList::GetTagProperty() const {
    // Not trimmed, unlike the message and the button: "tag: a" gives " a".
    return propertyList.Get(EPropertyName::tag);
}

std::string BookScriptCmdPropertyList::GetIdProperty() const {
    return propertyList.Get(EPropertyName::id);
}

int BookScriptCmdPropertyList::GetCostProperty() const {
    return costCount;
}

Color BookScriptCmdPropertyList::GetColorProperty() const {
    const bool isWhite = UtilString::CompareIgnoreCase(propertyList.Get(EPropertyName::color), "white");
    return isWhite ? Color::White() : Color::Black();
}

float BookScriptCmdPropertyList::GetTimeProperty() const {
    const std::string* value = propertyList.Find(EPropertyName::time);
    // A missing time takes the default silently, while one that cannot be read is logged and then
    // takes the same default.
    if (!value) return DefaultSeconds;
    const std::optional<float> seconds = Numbers::ParseFloat(*value);
    if (!seconds) Log::Error("parse time failed:" + *value);
    return seconds.value_or(DefaultSeconds);
}

bool BookScriptCmdPropertyList::IsConditionSuccess() const {
    // A command without a condition passes.
    return !conditionInfo || conditionInfo->IsSuccess();
}

bool BookScriptCmdPropertyList::IsCostSuccess(bool isBought) const {
    // Only a diamond cost of 1 or more is tested against the player's balance; a Magic cost passes
    // here.
    if (costType != ECostType::Diamond || costCount < 1) return true;
    // Without a data center there is no balance to compare, so the cost counts as not met.
    return DataCenter::Get() && DataCenter::Get()->m_dataCenterUser->GetDiamond() >= costCount;
}

bool BookScriptCmdPropertyList::IsSuccess() const {
    return IsConditionSuccess() && IsCostSuccess();
}

std::string BookScriptCmdPropertyList::ToString() const {
    std::string text;
    for (const auto& [name, value] : propertyList) {
        if (name == EPropertyName::message)
            text = value;
        else
            text += Concat(EnumName(name), ":", value, " ");
    }
    // The trim removes the blank left after the last property. A lone time of " 0.5" is written as
    // "(time: 0.5)", where the blank after the colon is the value's own.
    return Format("({0})", Strings::TrimView(text));
}

bool BookScriptCmdPropertyList::IsPropertyName(std::string_view word) {
    return NameOf(word).has_value();
}

bool BookScriptCmdPropertyList::IsNextChar(std::string_view text, char character) {
    return text.starts_with(character);
}

} // namespace Zandrel
