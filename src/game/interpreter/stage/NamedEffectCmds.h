/*
 * Declares the script lines that start, end and swap the named effects. The two that can start one
 * derive from the waiting command, because a model effect holds the story; the closing line is a
 * plain command that acts at once. The type strings are derived from the names and are stale until
 * they are looked up.
 */
#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

/// Starts an effect of the book's list.
class BookScriptCmd_Effect : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Effect; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    void ImmediateDo() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string name;
    /// Looked up when the command begins.
    std::string effType;
    // Above 0, an effect without a type starts at the scene camera's x; otherwise it starts at 0.
    float setPos = 0;

protected:
    void InitCmdList() override;
};

// Ends one effect, whatever its type.
class BookScriptCmd_EffectClose : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::EffectClose; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;

    std::string name;
};

/// Ends the first effect and starts the second.
class BookScriptCmd_EffectOpenClose : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Effect; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    void ImmediateDo() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string effName_One;
    std::string effName_Two;
    // Type of the second effect only; that of the first is looked up as it closes.
    std::string effType_Two;

protected:
    void InitCmdList() override;
};

} // namespace Zandrel
