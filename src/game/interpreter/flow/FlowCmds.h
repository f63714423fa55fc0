#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

class BookScriptCmdPropertyList;

/// The start of a chapter: lays out the plot points' hearts along the progress.
class BookScriptCmd_Begin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Begin; }
    std::string Format() const override;
    void Begin() override;
};

/// The end of a chapter: opens the chapter's end and waits for a tap. Passed in a fast-forward, it does nothing.
class BookScriptCmd_End : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::End; }
    std::string Format() const override;

protected:
    void InitCmdList() override;
};

/// A line that the compiler did not understand. Unlike the others, it counts its `lineNumber` from 1.
class BookScriptCmd_Error : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Error; }
    std::string Format() const override;
};

/// A label to jump to.
class BookScriptCmd_Flag : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Flag; }
    std::string Format() const override;
    /// May offer the limited gift.
    void Begin() override;

    std::string flag;
};

/// Jumps to a label, when its condition holds. "End" ends the chapter, except in a fast-forward.
class BookScriptCmd_Goto : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Goto; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    void ImmediateDo() override;
    void CheckResExist() override;

    std::string flag;
    /// What must hold for the jump; may be empty.
    Shared<BookScriptCmdPropertyList> propertyList;
};

/// An author's note.
class BookScriptCmd_Define : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Define; }
    std::string Format() const override;

    std::string msg;
};

/// A pause that a tap does not shorten.
class BookScriptCmd_Wait : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Wait; }
    std::string Format() const override;

    float duration = 0;

protected:
    void InitCmdList() override;
};

/// Opens a plot point.
class BookScriptCmd_DramaBegin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::DramaBegin; }
    std::string Format() const override;
    void Begin() override;
    /// Records nothing: the saved state has the plot points.
    void ImmediateDo() override;
};

class BookScriptCmd_DramaEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::DramaEnd; }
    std::string Format() const override;
    void Begin() override;
    /// Leaves `plotPointIndex` as the save has it.
    void ImmediateDo() override;
};

/// Names an option that wins the plot point.
class BookScriptCmd_DramaFlag : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::DramaFlag; }
    std::string Format() const override;
    void Begin() override;

    std::string option;
};

/// Starts reporting how far players read.
class BookScriptCmd_FootPrintBegin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::FootPrintBegin; }
    std::string Format() const override;
    void Begin() override;

    int recordId = 0;
};

class BookScriptCmd_FootPrintEnd : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::FootPrintEnd; }
    std::string Format() const override;
    void Begin() override;
};

} // namespace Zandrel
