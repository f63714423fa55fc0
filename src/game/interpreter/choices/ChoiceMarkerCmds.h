#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

class BookScriptCmdFrame;

/// Opens a choice block and names it.
class BookScriptCmd_SwitchModuleBegin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Option; }
    std::string Format() const override;

    std::string optionName;
};

/// Starts the branch of one option.
class BookScriptCmd_SwitchModuleFlag : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectButtonFlag; }
    std::string Format() const override;

    std::string option;
    /// The branch's commands; empty until the tree is built.
    Shared<BookScriptCmdFrame> frame;
};

/// Closes a choice block. It stands in no frame of the tree, so it never runs.
class BookScriptCmd_SwitchModuleEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectEnd; }
    std::string Format() const override;
    bool IsSectionOffsetCmd() const override { return false; }
};

/// Puts a time limit on the next choice: the option window counts down and then takes the default letter.
class BookScriptCmd_TimeOption : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::TimeOption; }
    std::string Format() const override;
    void Begin() override;

    float time = 0;
    /// The letter taken when the time runs out.
    std::string defaultOption;
};

/// Tells the player what a choice has done.
class BookScriptCmd_OptionFeedBack : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::OptionFeedBack; }
    std::string Format() const override;
    /// The window stays up after the command; the next tap hides it.
    void Begin() override;
    /// A resume shows no feedback.
    void ImmediateDo() override {}

    /// The style: "normal", "icon" or "number".
    std::string fbType;
    std::string msg;
    std::string attr;
};

/// Makes the next block decide by itself.
class BookScriptCmd_Condition : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Condition; }
    std::string Format() const override;
    void Begin() override;
};

/// Makes the next block a search of the scene.
class BookScriptCmd_Searching : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Searching; }
    std::string Format() const override;
    void Begin() override;
};

/// Takes an item out of further searches.
class BookScriptCmd_SearchCompleted : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SearchCompleted; }
    std::string Format() const override;
    /// Only into a search window that is already there.
    void Begin() override;

    std::string name;
};

} // namespace Zandrel
