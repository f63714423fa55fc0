/*
 * Declares the commands for items and gifts in a story. Those that show something or wait for the
 * reader derive from BookScriptWaitingCmd and build their steps in InitCmdList; the two that
 * merely change a count derive from BookScriptCmd and finish within Begin. Fields carry the words
 * of the script line and must be filled in before the command is asked for its resources or begun.
 */
#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// A script number is held in this type even when it has no name here; such a value is valid but
// matches no enumerator, and the gift command then only clears.
enum class CmdGiftType { BeginnerLimitGift = 1 };

/// Makes the next block a choice among the items that its options name.
class BookScriptCmd_Item : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Item; }
    std::string Format() const override { return "*Item"; }
    void Begin() override;

    List<std::string> itemList;
};

/// Makes the next block a choice among the items listed here.
class BookScriptCmd_ItemList : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ItemList; }
    std::string Format() const override;
    void Begin() override;
    List<BookResListBuilder::Info> FetchResInfos() override;

    // Its order is kept both in the printed line and in the resources asked for.
    List<std::string> itemList;
    /// The names that no option has taken yet.
    List<std::string> itemListCopy;

protected:
    void InitCmdList() override;
};

/// The hint above a choice of items.
class BookScriptCmd_ItemTip : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ItemListTip; }
    std::string Format() const override;
    void Begin() override;

    std::string msg;
};

// The same hint, except that an empty one changes nothing in the window.
class BookScriptCmd_ItemListTip : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ItemListTip; }
    std::string Format() const override;
    void Begin() override;

    std::string msg;
};

// Shows an item with a message until the wait is completed.
class BookScriptCmd_TakeItem : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::TakeItem; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string itemName;
    std::string msg;

protected:
    void InitCmdList() override;
};

// Shows an item without a message for a set time, in the window that BookScriptCmd_TakeItem uses.
class BookScriptCmd_ItemShow : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShowItem; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string itemName;
    // Seconds that the picture stays up.
    float duration = 0;

protected:
    void InitCmdList() override;
};

// Clears the stage and shows a gift for a fixed time.
class BookScriptCmd_GiftShow : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::GiftList; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string gift;

protected:
    void InitCmdList() override;
};

// Raises or lowers an item's count, by way of the strip above the story for the counters it
// displays.
class BookScriptCmd_ChangeItem : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeItem; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;

    std::string itemName;
    /// "+" or "-".
    std::string op;
    // The amount without its sign, which `op` carries: "-" with 3 takes three away.
    int value = 0;
};

// Adds a single piece of an item.
class BookScriptCmd_Gain : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Gain; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;

    std::string itemName;
};

/// An offer that a role makes within the story.
class BookScriptCmd_Gift : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Gift; }
    std::string Format() const override;
    void Begin() override;

    /// Whatever number the line holds.
    CmdGiftType giftType = CmdGiftType();
    // The words handed to the offer's window together with the role.
    std::string talkContent;
    // Also the role that is loaded on stage and made to smile beside the offer.
    std::string roleName;

protected:
    void InitCmdList() override;
};

} // namespace Zandrel
