#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

enum class CmdGiftType { BeginnerLimitGift = 1 };

/// Makes the next block a choice among the items that its options name.
class BookScriptCmd_Item : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Item; }

    List<std::string> itemList;
};

/// Makes the next block a choice among the items listed here.
class BookScriptCmd_ItemList : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ItemList; }

    List<std::string> itemList;
    /// The names that no option has taken yet.
    List<std::string> itemListCopy;
};

/// The hint above a choice of items.
class BookScriptCmd_ItemTip : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ItemListTip; }

    std::string msg;
};

class BookScriptCmd_ItemListTip : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ItemListTip; }

    std::string msg;
};

class BookScriptCmd_TakeItem : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::TakeItem; }

    std::string itemName;
    std::string msg;
};

class BookScriptCmd_ItemShow : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShowItem; }

    std::string itemName;
    float duration = 0;
};

class BookScriptCmd_GiftShow : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::GiftList; }

    std::string gift;
};

class BookScriptCmd_ChangeItem : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeItem; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string itemName;
    /// "+" or "-".
    std::string op;
    int value = 0;
};

class BookScriptCmd_Gain : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Gain; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string itemName;
};

/// An offer that a role makes within the story.
class BookScriptCmd_Gift : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Gift; }

    /// Whatever number the line holds.
    CmdGiftType giftType = CmdGiftType();
    std::string talkContent;
    std::string roleName;
};

} // namespace Zandrel
