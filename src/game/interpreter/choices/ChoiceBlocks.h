#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/interpreter/choices/ChoiceMarkerCmds.h"

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;

/// A decision: its options, and a branch of commands for each letter. No line stands for it; the compiler puts it
/// together when it builds the tree.
class BookScriptCmd_SwitchModule : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SwitchModule; }
    bool IsSwitchModule() const override { return true; }
    /// Forgets the last pick (a jump back reaches the block again), asks each option to offer itself, then builds the
    /// steps.
    void Begin() override;
    /// Also leaves every block on the way to the command pointing at the branch that leads there.
    Shared<BookScriptCmd> SearchCmd(int cmdIndex) override;
    /// Forgets the command that introduced the choice.
    void End() override;
    /// Offers the options as a reading would, then goes down the branch that holds the fast-forward's target.
    void ImmediateDo() override;
    void CheckResExist() override;

    /// An option of the wrong kind for the block is reported, and kept.
    void AddButtonCmd(const Shared<BookScriptCmd>& typeCmd, const Shared<BookScriptCmd>& cmd);
    void AddBranch(const Shared<BookScriptCmd_SwitchModuleFlag>& flagCmd);
    /// To the last branch. Before the first branch the command is dropped.
    void AddCmd(const Shared<BookScriptCmd>& cmd);

    /// Empty for a block without a name line.
    std::string optionName() const;
    const List<Shared<BookScriptCmd>>& GetButtonCmdList() const { return mButtonCmdList; }
    const List<Shared<BookScriptCmd_SwitchModuleFlag>>& GetBranchList() const { return mBranchList; }
    /// Whether some option costs diamonds.
    bool IsPayChocie() const;
    /// Works out `GetHighCost` and `hasFreeOption`.
    void CountHighCost();
    int GetHighCost() const { return mHighCost; }
    /// By its letter, in either case; empty when there is none.
    Shared<BookScriptCmd_SwitchModuleFlag> FindBranch(std::string_view flag) const;

    /// True while it waits, has not been picked from, and no paid choice is at the service.
    bool AcceptsPick() const;
    /// A pick, and only a pick, ends the block's wait; after it the block takes no other.
    bool IsPicked() const;
    void MarkPicked();
    /// Auto-play's pick, among the options that the player can afford.
    void SelectRandOption();

    /// The name line; may be empty.
    Shared<BookScriptCmd_SwitchModuleBegin> optionCmd;
    /// The line that decided the kind of block; may be empty.
    Shared<BookScriptCmd> selectTypeCmd;
    bool hasFreeOption = false;

protected:
    /// A tap wait, unless the block offers nothing.
    void InitCmdList() override;
    virtual bool IsButtonCmdAccepted(const BookScriptCmd& cmd) const;
    /// Tells the service that the choice is shown.
    virtual void SendShowChoiceReq();
    virtual void OnBeginFinished();
    /// Whether some option can be picked: a block that offers nothing does not wait.
    virtual bool OffersSomething() const;
    /// The options that can be picked, with their condition holding.
    List<Shared<BookScriptCmd_SelectBranchOption>> OfferedOptions() const;

    List<Shared<BookScriptCmd>> mButtonCmdList;
    List<Shared<BookScriptCmd_SwitchModuleFlag>> mBranchList;
    int mHighCost = 0;
    /// Left by `SearchCmd`.
    Shared<BookScriptCmd_SwitchModuleFlag> mSelectedBranch;
    bool mIsPicked = false;
};

/// Lettered buttons under the line, or replies in an open call or chat.
class BookScriptCmd_SwitchModule_Button : public BookScriptCmd_SwitchModule {
protected:
    void InitCmdList() override;
};

class BookScriptCmd_SwitchModule_Avatar : public BookScriptCmd_SwitchModule {
public:
    ECmdType GetCmdType() const override { return ECmdType::SwitchModuleAvatar; }
    bool IsSwitchAvatarModule() const override { return true; }
    List<BookResListBuilder::Info> FetchResInfos() override;

    /// What is being chosen; no kind until the block has begun.
    EAvatar mAvatarType = EAvatar();

protected:
    void InitCmdList() override;
    bool IsButtonCmdAccepted(const BookScriptCmd& cmd) const override;
};

class BookScriptCmd_SwitchModule_Item : public BookScriptCmd_SwitchModule {
public:
    ECmdType GetCmdType() const override { return ECmdType::SwitchModuleItem; }
    List<BookResListBuilder::Info> FetchResInfos() override;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_SwitchModule_Model : public BookScriptCmd_SwitchModule {
protected:
    void InitCmdList() override;
};

/// Hotspots on the scene. Items found before are not offered again.
class BookScriptCmd_SwitchModule_Searching : public BookScriptCmd_SwitchModule {
protected:
    void InitCmdList() override;
    bool OffersSomething() const override;
};

/// Takes the first option whose condition holds, without asking the player.
class BookScriptCmd_SwitchModule_Condition : public BookScriptCmd_SwitchModule {
public:
    bool IsSwitchModule() const override { return false; }
    /// Enters only the branch that the fast-forward's search left: the saved state decides nothing here.
    void ImmediateDo() override;
    void CheckResExist() override;
    void DoConditionSelection();

protected:
    void InitCmdList() override {}
    bool IsButtonCmdAccepted(const BookScriptCmd& cmd) const override;
    void SendShowChoiceReq() override {}
    void OnBeginFinished() override;
};

} // namespace Zandrel
