/*
 * Declares the commands that show collected things, each a waiting command whose steps come from
 * InitCmdList and whose window is filled in Begin. The text fields hold what the script line named
 * and must be set before Begin, which reads them for the saved state or the window.
 */
#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// Records a find and shows it on the blueprint until the reader closes the window.
class BookScriptCmd_CollectItem : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CollectItem; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string collectName;
    /// "+" or "-".
    std::string op;
    int value = 0;

protected:
    void InitCmdList() override;
};

// Opens the window of finds again without recording a new one.
class BookScriptCmd_CollectItemShow : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CollectItemShow; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string collectName;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_Journal : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Journal; }
    std::string Format() const override;
    void Begin() override;

    /// The key of the entry.
    std::string msg;

protected:
    void InitCmdList() override;
};

// Shows the magic book after saving the title as an entry.
class BookScriptCmd_MagicBook : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MagicBook; }
    std::string Format() const override;
    void Begin() override;

    std::string title;

protected:
    void InitCmdList() override;
};

// Like the magic book, but the title is also handed to the window.
class BookScriptCmd_Vademecum : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Vademecum; }
    std::string Format() const override;
    void Begin() override;

    std::string title;

protected:
    void InitCmdList() override;
};

} // namespace Zandrel
