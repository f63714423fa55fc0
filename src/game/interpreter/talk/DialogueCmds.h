#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

class BookScriptCmdPropertyList;

/// A line that a role speaks or thinks.
class BookScriptCmd_RoleTalk : public BookScriptWaitingCmd {
public:
    BookScriptCmd_RoleTalk();

    ECmdType GetCmdType() const override { return ECmdType::RoleTalk; }
    std::string Format() const override;
    /// Hands the line to the board, the call or the chat. `number2` takes effect even when the condition fails.
    void Begin() override;
    /// A line that a resume passes leaves nothing behind.
    void ImmediateDo() override;
    List<BookResListBuilder::Info> FetchResInfos() override;
    void CheckResExist() override;

    EFaceExpress faceExpress = EFaceExpress::idle;
    EDialog dialog = EDialog::normal;
    std::string msg;
    /// Empty in a group chat.
    std::string role;
    /// 1 makes the speaker a main player, 2 ends that.
    float number2 = 0;
    /// Of the typing; 0 for the usual.
    float speed = 0;
    /// The animated part of `msg`.
    std::string msg2;
    /// The name of its animation.
    std::string textAnim2;
    Shared<BookScriptCmdPropertyList> propertyList;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_Narrator : public BookScriptWaitingCmd {
public:
    BookScriptCmd_Narrator();

    ECmdType GetCmdType() const override { return ECmdType::Narrator; }
    std::string Format() const override;
    void Begin() override;
    void ImmediateDo() override;

    std::string msg;
    bool isAnd = false;
    EDialog dialog = EDialog::normal;
    std::string title = NoTitle;
    /// The animated part of `msg`.
    std::string msg2;
    /// The name of its animation.
    std::string textAnim2;
    Shared<BookScriptCmdPropertyList> propertyList;

protected:
    void InitCmdList() override;
};

/// Narration in the centre of the board.
class BookScriptCmd_NarratorTop : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::NarratorTop; }
    std::string Format() const override;
    void Begin() override;
    void ImmediateDo() override;

    std::string title;
    std::string msg;
    EDialog dialog = EDialog::normal;
    std::string roleName = NoTitle;
    /// The animated part of `msg`.
    std::string msg2;
    /// The name of its animation.
    std::string textAnim2;

protected:
    void InitCmdList() override;
};

/// A notice that goes away by itself.
class BookScriptCmd_Message : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Message; }
    std::string Format() const override;
    void Begin() override;

    std::string msg;
    std::string title = NoTitle;

protected:
    void InitCmdList() override;
};

/// The script renames a role.
class BookScriptCmd_Name : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Name; }
    std::string Format() const override;
    void Begin() override;

    std::string roleName;
    std::string name;
    bool isLastName = false;
};

/// The player names a role.
class BookScriptCmd_Naming : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Naming; }
    std::string Format() const override;
    /// The main role of a combined book takes the shared name, and asks nothing.
    void Begin() override;

    std::string roleName;
    std::string msg;
    std::string defaultName;
    bool isLastName = false;
    /// 1 for the role whose name a combined book shares.
    int combineRole = 0;

protected:
    void InitCmdList() override;
};

/// The player names a country.
class BookScriptCmd_CountryName : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CountryName; }
    std::string Format() const override;
    void Begin() override;

    std::string msg;
    std::string defaultName;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_PrefaceContent : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PrefaceContent; }
    std::string Format() const override;
    void Begin() override;

    /// The text, and after a "|" its author.
    std::string letterContent;

protected:
    void InitCmdList() override;
};

} // namespace Zandrel
