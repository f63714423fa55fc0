#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

/// Opens a call, by voice or, with a scene, by video; the lines that follow go into it until its end.
class BookScriptCmd_PhoneCallBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneCallBegin; }
    std::string Format() const override;
    List<BookResListBuilder::Info> FetchResInfos() override;
    void CheckResExist() override;

    std::string roleName;
    /// The background of a video call; empty for a voice call.
    std::string sceneName;
    /// Picks the face for a role without one.
    std::string sex = "female";

protected:
    void InitCmdList() override;
};

class BookScriptCmd_PhoneCallEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneCallEnd; }
    std::string Format() const override { return "*Call end"; }

protected:
    void InitCmdList() override;
};

/// Opens a text chat with a contact; the chat becomes current once its window has shown.
class BookScriptCmd_PhoneTextBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneTextBegin; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string roleName;
    std::string sex = "female";

protected:
    void InitCmdList() override;
};

class BookScriptCmd_PhoneTextEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneTextEnd; }
    std::string Format() const override { return "*text End"; }

protected:
    void InitCmdList() override;
};

/// A marker of the script; it shows nothing.
class BookScriptCmd_ShowPhone : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShowPhone; }
    std::string Format() const override { return "*Show Phone"; }
};

/// Opens the call window for the caller and makes it the current call.
class BookSubCmdPhoneShow : public BookSubCmd {
public:
    BookSubCmdPhoneShow(std::string roleName, std::string sceneName, std::string sex)
        : mRoleName(std::move(roleName)), mSceneName(std::move(sceneName)), mSex(std::move(sex)) {}

    void Do() override;
    void ImmediateDo() override { Do(); }

    std::string mRoleName;
    std::string mSceneName;
    std::string mSex;
};

/// A voice call connects: the window keeps its calling state.
class BookSubCmdPhoneCalledShow : public BookSubCmd {
public:
    void Do() override {}
    void ImmediateDo() override {}
};

/// A video call connects.
class BookSubCmdPhoneRoleShow : public BookSubCmd {
public:
    void Do() override;
    void ImmediateDo() override;
};

/// Closes the current call and destroys its window, so that the next call starts afresh.
class BookSubCmdPhoneHide : public BookSubCmd {
public:
    void Do() override;
    void ImmediateDo() override { Do(); }
};

} // namespace Zandrel
