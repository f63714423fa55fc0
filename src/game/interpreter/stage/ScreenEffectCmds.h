#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_Shake : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Shake; }

    int count = 1;
};

class BookScriptCmd_ShakeV : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShakeV; }

    int count = 0;
};

class BookScriptCmd_ShakeH : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShakeH; }

    int count = 0;
};

class BookScriptCmd_LightBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LightBegin; }

    Color color = Color::Black();
    /// In per cent.
    float alpha = 0;
};

class BookScriptCmd_LightEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LightEnd; }
};

class BookScriptCmd_MaskBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MaskBegin; }

    Color color = Color::Black();
    /// In per cent.
    float alpha = 0;
};

class BookScriptCmd_MaskEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MaskEnd; }
};

/// Blurs the stage.
class BookScriptCmd_VagueBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VagueBegin; }
};

class BookScriptCmd_VagueEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VagueEnd; }
};

class BookScriptCmd_WaterWave : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Waterwave; }

    /// Seconds; below 1 it goes on.
    int number = 0;
};

class BookScriptCmd_Sweep : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Sweep; }

    int count = 1;
};

class BookScriptCmd_CloseEye : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseEye; }
};

class BookScriptCmd_OpenEye : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::OpenEye; }

    /// 2 for the short opening.
    float number = 0;
};

} // namespace Zandrel
