#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

/// Names a letter's background; nothing reads it.
class BookScriptCmd_LetterBg : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterBg; }
    std::string Format() const override;
    void Begin() override {}

    std::string letterBg;
};

/// One paragraph of a letter on the letter board, a tap each; the board stays while letter lines follow.
class BookScriptCmd_LetterContent : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterContent; }
    std::string Format() const override;
    void Begin() override;

    std::string letterContent;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_LetterFont : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterFont; }
    std::string Format() const override;
    void Begin() override;

    std::string fontName;
};

/// Unfolds the animated letter, and stands two seconds.
class BookScriptCmd_LetterSpineOpen : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterSpineOpen; }
    std::string Format() const override { return "*SpineOpen Letter Open"; }
    void Begin() override;

protected:
    void InitCmdList() override;
};

/// Types the letter out, waits for a tap or the end of the typing, folds it and puts it away.
class BookScriptCmd_LetterSpineClose : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LetterSpineClose; }
    std::string Format() const override { return "*SpineOpen Letter Close"; }
    void Begin() override;

protected:
    void InitCmdList() override;
};

/// Plays the letter's folding; a fast-forward passes it.
class BookSubCmdLetterWindowClose : public BookSubCmd {
public:
    void Do() override;
};

} // namespace Zandrel
