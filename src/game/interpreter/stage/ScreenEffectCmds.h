/*
 * Declares the commands for screen effects. A begin command and its end command hold no link to
 * each other: they meet only in shared stage state, namely the light window, the stage mask or the
 * camera effect. Types with timed work override `InitCmdList` to queue steps, and those that act
 * at once override `Begin`. Where `ImmediateDo` is overridden, it sets what a resumed stage needs
 * without playing the animation.
 */
#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// The three shakes queue the same step and differ in the direction they pass and in the script
// word: `shake` for all, `shake1` for vertical, `shake2` for horizontal.
class BookScriptCmd_Shake : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Shake; }
    std::string Format() const override;

    // Kept for the formatted line; the shake step is not given it, so 1 and 5 shake alike.
    int count = 1;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_ShakeV : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShakeV; }
    std::string Format() const override;

    // Starts at 0, unlike the plain shake, so a default line formats as `*+shake1(0)`.
    int count = 0;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_ShakeH : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShakeH; }
    std::string Format() const override;

    int count = 0;

protected:
    void InitCmdList() override;
};

// Opens the light window and tints it. The window outlives the command and stays until something
// hides it, as `BookScriptCmd_LightEnd` does.
class BookScriptCmd_LightBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LightBegin; }
    std::string Format() const override;
    void Begin() override;

    // Carries an alpha of its own, which is passed on beside the field `alpha`, not multiplied by
    // it.
    Color color = Color::Black();
    /// In per cent.
    float alpha = 0;
};

// Finds the light window by its type, so it needs no reference to the command that opened it.
class BookScriptCmd_LightEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::LightEnd; }
    std::string Format() const override { return "*-light"; }
    void Begin() override;
};

// Fades the stage mask in through one queued step, unlike the light, which is put up in `Begin`.
class BookScriptCmd_MaskBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MaskBegin; }
    std::string Format() const override;
    /// Tints the mask, and leaves its alpha.
    void ImmediateDo() override;

    Color color = Color::Black();
    /// In per cent.
    float alpha = 0;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_MaskEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MaskEnd; }
    std::string Format() const override { return "*-mask"; }
    /// The mask is clear at once, so that a resumed stage is not left covered.
    void ImmediateDo() override;

protected:
    void InitCmdList() override;
};

/// Blurs the stage.
class BookScriptCmd_VagueBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VagueBegin; }
    std::string Format() const override { return "*+vague"; }
    void Begin() override;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_VagueEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VagueEnd; }
    std::string Format() const override { return "*-vague"; }
    void Begin() override;
};

// Derives from the plain command and has no step list, so the wave runs on beside the lines that
// follow.
class BookScriptCmd_WaterWave : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Waterwave; }
    std::string Format() const override;
    void Begin() override;

    /// Seconds; below 1 it goes on.
    int number = 0;
};

class BookScriptCmd_Sweep : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Sweep; }
    std::string Format() const override;

    int count = 1;
};

class BookScriptCmd_CloseEye : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseEye; }
    std::string Format() const override { return "*+closeeye"; }
    /// Nothing: a resume shows no eyes.
    void ImmediateDo() override {}

protected:
    void InitCmdList() override;
};

class BookScriptCmd_OpenEye : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::OpenEye; }
    std::string Format() const override { return "*+openeye"; }
    /// Clears the mask at once, and shows no eyes.
    void ImmediateDo() override;

    /// 2 for the short opening.
    float number = 0;

protected:
    void InitCmdList() override;
};

} // namespace Zandrel
