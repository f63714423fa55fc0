#pragma once

#include "game/config/story/ConfigBookAvatar.h"

namespace Zandrel {

enum class EConditionCompare { Null, Greater, GreaterEqual, Equal, LessEqual, Less };

/// What a "condition" property asks of the story. It is parsed once and looks at the open book each time it is asked.
/// The `Parse` of each kind gives nothing for a text of another form.
class ConditionCompareInfo {
public:
    virtual ~ConditionCompareInfo() = default;

    /// The first kind, in the order of this file, that takes the text. Only a blank text gives nothing.
    static Shared<ConditionCompareInfo> ParseAny(std::string_view text);
    /// Logs a text that is no operator.
    static EConditionCompare ToCompare(std::string_view text);
    static std::string FromCompare(EConditionCompare compare);
    static List<std::string> Operators();

    virtual std::string ToString() const = 0;
    virtual bool IsSuccess() const;
};

/// "Anna love >= 3"
class ConditionCompareInfo_RoleProp : public ConditionCompareInfo {
public:
    static Shared<ConditionCompareInfo> Parse(std::string_view text);
    std::string ToString() const override;
    bool IsSuccess() const override;

    std::string role;
    std::string prop;
    EConditionCompare compareOp = EConditionCompare::Null;
    int number = 0;
};

/// A count of an item that one of the book's tables lists.
class ConditionCompareInfo_ListedItem : public ConditionCompareInfo {
public:
    std::string ToString() const override;
    bool IsSuccess() const override;

    std::string sign;
    EConditionCompare compareOp = EConditionCompare::Null;
    int number = 0;
};

/// "drawer > 0", of something to search for.
class ConditionCompareInfo_Searching : public ConditionCompareInfo_ListedItem {
public:
    static Shared<ConditionCompareInfo> Parse(std::string_view text);
};

/// "clue = 2", of a sign.
class ConditionCompareInfo_SignCount : public ConditionCompareInfo_ListedItem {
public:
    static Shared<ConditionCompareInfo> Parse(std::string_view text);
};

/// "Anna outfit = red_dress"
class ConditionCompareInfo_RoleAvatar : public ConditionCompareInfo {
public:
    static Shared<ConditionCompareInfo> Parse(std::string_view text);
    std::string ToString() const override;
    bool IsSuccess() const override;

    std::string role;
    EAvatar avatarType = EAvatar::outfit;
    EConditionCompare compareOp = EConditionCompare::Null;
    std::string target;
};

/// "rose < 3", of any item.
class ConditionCompareInfo_GainCount : public ConditionCompareInfo {
public:
    static Shared<ConditionCompareInfo> Parse(std::string_view text);
    std::string ToString() const override;
    bool IsSuccess() const override;

    std::string item;
    EConditionCompare compareOp = EConditionCompare::Null;
    int number = 0;
};

/// "rose": the player has one. Any text that is not blank reads as this.
class ConditionCompareInfo_GainedItem : public ConditionCompareInfo {
public:
    static Shared<ConditionCompareInfo> Parse(std::string_view text);
    std::string ToString() const override;
    bool IsSuccess() const override;

    std::string itemName;
};

} // namespace Zandrel
