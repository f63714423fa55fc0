#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

class BookScriptCmd_SwitchModule;
class BookScriptCmdPropertyList;
class BookScriptParserList;

/// One lettered option of a choice block.
class BookScriptCmd_SelectBranchOption : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOption; }
    bool IsOptionCmd() const override { return true; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;

    /// Called by the compiler once the fields are filled, for a kind to read its own words out of the texts.
    virtual void ParseContent(BookScriptParserList& parser);
    /// The price in diamonds, as written.
    int GetCost() const;
    /// The price in magic.
    int GetMagic() const;
    /// Of the dearest option of its block.
    int GetHighCost() const;
    int GetOptionIndex() const;
    /// False when its condition fails.
    bool IsOffered() const;
    /// Whether this chapter records it as paid for, and whether the book records that item. False when it is free.
    bool IsHasBuyOption() const;
    bool IsHasBuyItem(const std::string& itemId) const;
    /// Either of the two, with the option's own "id".
    bool IsBought() const;

    /// The pick: pays, and once that has succeeded calls back and moves the story on. It does nothing unless the block
    /// waits, has not been picked from, and has no paid request out. `newAd` is 1 after an advert.
    virtual void OnSelectThis(Action<> callBack = {}, bool isCloth = false, bool isVideoChoice = false,
                              bool needShowAnim = false, bool isDramaItem = false, bool isDramaModule = false,
                              int newAd = 0);
    void GoNext(bool needAnim);
    /// Whether its block is the current command and would take a pick now.
    bool CanBePicked() const;
    /// Takes this option's way without paying, unless the block has been picked from already.
    void GoToNextCmd();

    /// The letter.
    std::string option;
    /// The text on the button.
    std::string headMsg;
    /// May be empty.
    Shared<BookScriptCmdPropertyList> propertyList;
    /// The label to go on at, instead of the branch of the letter.
    std::string gotoFlag;
    /// The text behind the properties.
    std::string endMsg;
    /// Its place in the block, from 1.
    int optionIndex = 0;
    Ref<BookScriptCmd_SwitchModule> switchModule;
};

class BookScriptCmd_SelectBranchOption_Button : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionButton; }
    std::string Format() const override;
    /// Into the option window, unless a call or a chat shows it.
    void Begin() override;
};

/// Something for a role to wear.
class BookScriptCmd_SelectBranchOption_Avatar : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionAvatar; }
    std::string Format() const override;
    void Begin() override;
    List<BookResListBuilder::Info> FetchResInfos() override;
    void ParseContent(BookScriptParserList& parser) override;
    /// The "cost" property, of whatever currency.
    int GetButtonCost() const;
    /// The "message" and the "button" property, or else `desc`.
    std::string GetButtonMsg() const;
    std::string GetButtonContent() const;

    /// No kind when the line could not be read.
    EAvatar avatarType = EAvatar();
    /// The avatar's number.
    int avatarName = 0;
    EFaceExpress faceExpress = EFaceExpress::idle;
    /// The option keeps what the role has on.
    bool useCurrentAvatar = false;
    /// The price in the book's table.
    int cost = 0;
    std::string desc;
    /// What is worn with it. Of two of one kind the first stays.
    Dict<EAvatar, int> otherAvatars;
    std::string roleName;

private:
    void ReadAvatar(std::string_view part, std::string_view name);
    void ReadPart(std::string_view part);
    void ReadOtherAvatars();
    void ReadFace(std::string_view face);
};

class BookScriptCmd_SelectBranchOption_Item : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionItem; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void ParseContent(BookScriptParserList& parser) override;

    std::string itemName;
};

class BookScriptCmd_SelectBranchOption_ItemList : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionItemList; }
    std::string Format() const override;
    void Begin() override;
    void ParseContent(BookScriptParserList& parser) override;

    std::string itemName;
};

class BookScriptCmd_SelectBranchOption_Model : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionModel; }
    std::string Format() const override;
    void Begin() override;
};

class BookScriptCmd_SelectBranchOption_Searching : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionSearching; }
    std::string Format() const override;
    /// Once the camera has reached the search position, as a hotspot of the search window.
    void Begin() override;
    void ParseContent(BookScriptParserList& parser) override;
    /// Also finds the item: the main player holds one more.
    void OnSelectThis(Action<> callBack = {}, bool isCloth = false, bool isVideoChoice = false,
                      bool needShowAnim = false, bool isDramaItem = false, bool isDramaModule = false,
                      int newAd = 0) override;

    std::string itemName;
};

class BookScriptCmd_SelectBranchOption_Condition : public BookScriptCmd_SelectBranchOption {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectBranchOptionCondition; }
    std::string Format() const override;
};

} // namespace Zandrel
