#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmdFrame;

/// Opens a choice block and names it.
class BookScriptCmd_SwitchModuleBegin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Option; }

    std::string optionName;
};

/// Starts the branch of one option.
class BookScriptCmd_SwitchModuleFlag : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectButtonFlag; }

    std::string option;
    /// The branch's commands; empty until the tree is built.
    Shared<BookScriptCmdFrame> frame;
};

/// Closes a choice block. It stands in no frame of the tree, so it never runs.
class BookScriptCmd_SwitchModuleEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SelectEnd; }
    bool IsSectionOffsetCmd() const override { return false; }
};

/// Puts a time limit on the next choice.
class BookScriptCmd_TimeOption : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::TimeOption; }

    float time = 0;
    /// The letter taken when the time runs out.
    std::string defaultOption;
};

/// Tells the player what a choice has done.
class BookScriptCmd_OptionFeedBack : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::OptionFeedBack; }

    /// The style: "normal", "icon" or "number".
    std::string fbType;
    std::string msg;
    std::string attr;
};

/// Makes the next block decide by itself.
class BookScriptCmd_Condition : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Condition; }
};

/// Makes the next block a search of the scene.
class BookScriptCmd_Searching : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Searching; }
};

/// Takes an item out of further searches.
class BookScriptCmd_SearchCompleted : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SearchCompleted; }

    std::string name;
};

} // namespace Zandrel
