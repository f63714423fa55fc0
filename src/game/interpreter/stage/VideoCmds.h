#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

/// Plays one of the book's videos full screen and holds the story until its window has closed.
class BookScriptCmd_VideoBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VideoBegin; }
    std::string Format() const override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string name;

protected:
    void InitCmdList() override;
};

/// Accepted, and does nothing.
class BookScriptCmd_VideoEnd : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VideoEnd; }
    std::string Format() const override;
    void Begin() override {}

    std::string name;
};

/// Opens the video window on the book's video; a fast-forward shows none.
class BookSubCmdVideoWindowShow : public BookSubCmd {
public:
    explicit BookSubCmdVideoWindowShow(std::string resName) : mResName(std::move(resName)) {}

    void Do() override;

    std::string mResName;
};

} // namespace Zandrel
