#pragma once

#include "game/activities/floats/UILobbyFloatIcon.h"

namespace Zandrel {

class AccumulateChargeLogic;
struct ConfigGift;

/// The next online-time reward, with the time to it and a badge of the rewards waiting.
class UILobbyFloatAccTimeIcon : public UILobbyFloatIcon {
public:
    /// More rewards waiting than this show as a plain dot.
    static constexpr int MostCounted = 9;

    void InitType() override;
    void RefreshIcon() override;
    /// Lit while any reached step waits to be claimed.
    bool RefreshRed() override;
    void OnClickIcon() override;

protected:
    void OnFrame() override;

private:
    Ref<Label> txtTime;
    Ref<Node> redPoint;
    Ref<Node> imgRedPointCount;
    Ref<Label> txtimgRedPoitnCount;
    FIELDS(UILobbyFloatAccTimeIcon, txtTime, redPoint, imgRedPointCount, txtimgRedPoitnCount)

    bool curRedPointState = false;
    int m_iShownLeft = -1;
    int m_iShownCount = -1;
    int m_iShownCounted = -1;
    int m_iShownSecond = -1;
};

/// The bonus rewards, with a badge of those waiting.
class UILobbyFloatBonusIcon : public UILobbyFloatIcon {
public:
    /// More rewards waiting than this show as an exclamation mark.
    static constexpr int MostCounted = 9;

    void InitType() override;
    void RefreshIcon() override;
    bool RefreshRed() override;
    void OnClickIcon() override;

private:
    /// A plain dot for a new list with nothing to claim, else the number waiting.
    void RefreshBadge();

    Ref<Node> imgRedPoint;
    Ref<Node> imgRedPointCount;
    Ref<Label> txtRedPointCount;
    Ref<Node> imgRedPointExclamation;
    FIELDS(UILobbyFloatBonusIcon, imgRedPoint, imgRedPointCount, txtRedPointCount, imgRedPointExclamation)
};

/// The gift on offer, with its time left.
class UILobbyFloatGiftIcon : public UILobbyFloatIcon {
public:
    /// The gift kinds of the older offer model, each with a detail window of its own.
    static constexpr int OlderLimitGiftType = 2;
    static constexpr int OlderStarterGiftType = 5;
    /// Its look by gift kind: the limited offers and the ice-breaking ones each have their own, and two kinds carry a
    /// tip over the icon.
    static constexpr auto LimitedIcon = "lobby_new_btn_events_limited";
    static constexpr auto IceBreakIcon = "lobby_new_btn_events_ice_break";
    static constexpr auto StarterTip = "lobby_img_starter_pack_en";
    static constexpr auto SpecialPacksTip = "lobby_img_limited_special_packs_en";
    static constexpr float StarterTipScale = 0.7f;

    void InitType() override;
    void RefreshIcon() override;
    void OnClickIcon() override;

protected:
    void OnFrame() override;

private:
    /// Gives the icon the image of its gift kind, and the kind's tip over it.
    void RefreshLook();

    Ref<Label> textLimitGiftTime;
    Ref<Image> imgLimitGiftTips;
    Ref<Image> imgIcon;
    FIELDS(UILobbyFloatGiftIcon, textLimitGiftTime, imgLimitGiftTips, imgIcon)

    Shared<ConfigGift> m_gift;
    int m_iShownSecond = -1;
};

/// What the two accumulated top-up icons share: the icon shows while its event is enabled, its red point is read
/// again every few frames, and a tap opens the event's window.
class UILobbyFloatChargeIcon : public UILobbyFloatIcon {
public:
    void RefreshIcon() override;
    bool RefreshRed() override;
    void OnClickIcon() override;

protected:
    /// The red point is read again every `redPointFrames` frames; `litAtFirst` is what it is taken to show before
    /// the first reading.
    UILobbyFloatChargeIcon(int redPointFrames, bool litAtFirst)
        : m_redPointFrames(redPointFrames), preHasRed(litAtFirst) {}

    void OnFrame() override;
    /// The event's logic, when the login brought it.
    virtual AccumulateChargeLogic* Charge() const = 0;

private:
    Ref<Node> redPoint;
    FIELDS(UILobbyFloatChargeIcon, redPoint)

    int m_redPointFrames;
    // What was last applied: the icon and its dot are touched only when the event's answer changes.
    bool isShow = false, preIsShow = false;
    bool hasRed = false, preHasRed;
};

/// The accumulated top-up amount event.
class UILobbyFloatAccNumIcon : public UILobbyFloatChargeIcon {
public:
    /// Its red point is read again every this many frames.
    static constexpr int RedPointFrames = 20;

    UILobbyFloatAccNumIcon() : UILobbyFloatChargeIcon(RedPointFrames, false) {}
    void InitType() override;

protected:
    AccumulateChargeLogic* Charge() const override;
};

/// The accumulated top-up days event.
class UILobbyFloatAccDayIcon : public UILobbyFloatChargeIcon {
public:
    /// Its red point is read again every this many frames.
    static constexpr int RedPointFrames = 2;

    UILobbyFloatAccDayIcon() : UILobbyFloatChargeIcon(RedPointFrames, true) {}
    void InitType() override;

protected:
    AccumulateChargeLogic* Charge() const override;
};

/// The chat room.
class UILobbyFloatChatroomIcon : public UILobbyFloatIcon {
public:
    void InitType() override;
    void RefreshIcon() override;
    void OnClickIcon() override;
};

/// The way into the wardrobe.
class UILobbyFloatWardrobeIcon : public UILobbyFloatIcon {
public:
    void InitType() override;
    void RefreshIcon() override;
    void OnClickIcon() override;
};

} // namespace Zandrel
