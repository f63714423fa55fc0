#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_LetterBg : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterBg; }

    std::string letterBg;
};

/// One paragraph of a letter.
class BookScriptCmd_LetterContent : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterContent; }

    std::string letterContent;
};

class BookScriptCmd_LetterFont : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterFont; }

    std::string fontName;
};

/// Unfolds the animated letter.
class BookScriptCmd_LetterSpineOpen : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterSpineOpen; }
};

class BookScriptCmd_LetterSpineClose : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterSpineClose; }
};

} // namespace Zandrel
