#pragma once

#include "game/activities/floats/UILobbyFloatIcon.h"

namespace Zandrel {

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

/// The accumulated top-up amount event.
class UILobbyFloatAccNumIcon : public UILobbyFloatIcon {
public:
    /// Its red point is read again every this many frames.
    static constexpr int RedPointFrames = 20;

    void InitType() override;
    void RefreshIcon() override;
    bool RefreshRed() override;
    void OnClickIcon() override;

protected:
    void OnFrame() override;

private:
    Ref<Node> redPoint;
    FIELDS(UILobbyFloatAccNumIcon, redPoint)

    // What was last applied: the icon and its dot are touched only when the event's answer changes.
    bool isShow = false, preIsShow = false;
    bool hasRed = false, preHasRed = false;
};

/// The accumulated top-up days event.
class UILobbyFloatAccDayIcon : public UILobbyFloatIcon {
public:
    /// Its red point is read again every this many frames.
    static constexpr int RedPointFrames = 2;

    void InitType() override;
    void RefreshIcon() override;
    bool RefreshRed() override;
    void OnClickIcon() override;

protected:
    void OnFrame() override;

private:
    Ref<Node> redPoint;
    FIELDS(UILobbyFloatAccDayIcon, redPoint)

    // What was last applied: the icon and its dot are touched only when the event's answer changes.
    bool isShow = false, preIsShow = false;
    bool hasRed = false, preHasRed = true;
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
