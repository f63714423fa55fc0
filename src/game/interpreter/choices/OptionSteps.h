#pragma once

#include "game/interpreter/BookSubCmd.h"

namespace Zandrel {

// How a plain choice shows its options inside an open chat or call, as the replies the player can give. The options'
// conditions are not looked at here: a chat lists every reply.

class BookSubCmdTextOptionShow : public BookSubCmd {
public:
    explicit BookSubCmdTextOptionShow(List<Shared<BookScriptCmd>> cmds) : mCmds(std::move(cmds)) {}

    void Do() override;
    void ImmediateDo() override { Do(); }

    List<Shared<BookScriptCmd>> mCmds;
};

class BookSubCmdTextOptionHide : public BookSubCmd {
public:
    void Do() override;
    void ImmediateDo() override { Do(); }
};

class BookSubCmdPhoneTalkOptionShow : public BookSubCmd {
public:
    explicit BookSubCmdPhoneTalkOptionShow(List<Shared<BookScriptCmd>> cmds) : mCmds(std::move(cmds)) {}

    void Do() override;
    void ImmediateDo() override { Do(); }

    List<Shared<BookScriptCmd>> mCmds;
};

class BookSubCmdPhoneTalkOptionHide : public BookSubCmd {
public:
    void Do() override;
    void ImmediateDo() override { Do(); }
};

} // namespace Zandrel
