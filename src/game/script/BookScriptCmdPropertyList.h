#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class ConditionCompareInfo;

enum class ECostType { Diamond = 1, Magic };

/// What a line says in round brackets: "cost: 20 condition: Anna love >= 3".
///
/// A value is the words behind its name, each with a blank in front. Words before the first name are the message. A
/// name counts wherever it stands, also in the middle of a message.
class BookScriptCmdPropertyList {
public:
    enum class EPropertyName { button, condition, cost, id, message, tag, color, time, count };

    /// Takes the text inside the brackets. It never fails: see `errorMsg`.
    void Parse(std::string_view text);

    // Empty when the list has no such value.
    std::string GetMessageProperty() const;
    std::string GetButtonProperty() const;
    std::string GetTagProperty() const;
    std::string GetIdProperty() const;
    /// In diamonds or magic alike.
    int GetCostProperty() const;
    /// White when the list says so, else black.
    Color GetColorProperty() const;
    /// Half a second unless the list gives a number.
    float GetTimeProperty() const;

    /// True without a condition.
    bool IsConditionSuccess() const;
    /// Whether the player has the diamonds. Magic is not checked, and `isBought` makes no difference.
    bool IsCostSuccess(bool isBought = false) const;
    bool IsSuccess() const;

    /// For logs: what stands before a message is lost.
    std::string ToString() const;
    static bool IsPropertyName(std::string_view word);
    static bool IsNextChar(std::string_view text, char character);

    /// In the order in which the names first stood.
    Dict<EPropertyName, std::string> propertyList;
    Shared<ConditionCompareInfo> conditionInfo;
    int costCount = 0;
    ECostType costType = ECostType::Diamond;
    /// The last fault.
    std::string errorMsg;

private:
    static std::string_view ReadToken(std::string_view& text);
    /// False when something else than a colon follows a name.
    static bool ReadDot(std::string_view& text);
    void AppendPropertyValue(EPropertyName name, std::string_view word);
    void ParseCondition(const std::string& value);
    void ParseCost(const std::string& value);
};
ENUM_NAMES(BookScriptCmdPropertyList::EPropertyName, button, condition, cost, id, message, tag, color, time)

} // namespace Zandrel
