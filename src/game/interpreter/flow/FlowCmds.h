#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

class BookScriptCmdPropertyList;

/// The start of a chapter.
class BookScriptCmd_Begin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Begin; }
};

/// The end of a chapter.
class BookScriptCmd_End : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::End; }
};

/// A line that the compiler did not understand. Unlike the others, it counts its `lineNumber` from 1.
class BookScriptCmd_Error : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Error; }
};

/// A label to jump to.
class BookScriptCmd_Flag : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Flag; }

    std::string flag;
};

class BookScriptCmd_Goto : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Goto; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string flag;
    /// What must hold for the jump; may be empty.
    Shared<BookScriptCmdPropertyList> propertyList;
};

/// An author's note.
class BookScriptCmd_Define : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Define; }

    std::string msg;
};

class BookScriptCmd_Wait : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Wait; }

    float duration = 0;
};

/// Opens a plot point.
class BookScriptCmd_DramaBegin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::DramaBegin; }
};

class BookScriptCmd_DramaEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::DramaEnd; }
};

/// Names an option that wins the plot point.
class BookScriptCmd_DramaFlag : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::DramaFlag; }

    std::string option;
};

/// Starts reporting how far players read.
class BookScriptCmd_FootPrintBegin : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::FootPrintBegin; }

    int recordId = 0;
};

class BookScriptCmd_FootPrintEnd : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::FootPrintEnd; }
};

} // namespace Zandrel
