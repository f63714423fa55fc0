#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class DataSevenDaySignin;
class UIPropIcon;

/// Tells a digit's roll that it has ended.
class UILoopDayAnimEvent : public Component {
public:
    void SetEndCallBack(Action<> callback) { endCallBack = std::move(callback); }
    /// The roll's end.
    void AnimEndCallBack();

private:
    Action<> endCallBack;
};

/// One digit of the days signed, which rolls up to the next.
class UILoopDayItem : public Component {
public:
    static constexpr float RollSeconds = 0.45f;
    /// How far the incoming digit waits below.
    static constexpr float RollHeight = 128;

    void SetDay(int digit);
    /// Nothing when the digit shows already.
    void PlayAnim(int digit);
    int Shown() const { return m_shown; }

private:
    Ref<Label> txtDay;
    Ref<Label> txtDayAnim;
    Ref<UILoopDayAnimEvent> animEvent;
    FIELDS(UILoopDayItem, txtDay, txtDayAnim, animEvent)

    int m_shown = -1;
    /// The roll that brings the incoming digit up into place.
    Tween animDay;
};

/// A day of the loop calendar's week.
class UILoopRewardItem : public Component {
public:
    void RefreshItem(int day, const Shared<DataSevenDaySignin>& data);
    bool IsClaim() const;

private:
    Ref<Image> imgPropress;
    Ref<UIPropIcon> imgIcon;
    Ref<Image> imgBottom;
    Ref<Label> txtCount;
    Ref<Label> txtDay;
    Ref<Node> imgClaim;
    FIELDS(UILoopRewardItem, imgPropress, imgIcon, imgBottom, txtCount, txtDay, imgClaim)

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    int m_iDay = 0;
};

/// The task centre's endless calendar: the days signed in three rolling digits, the level they reach, and the week
/// that holds the next claim. It offers the make-up of missed days every second until the player decides.
class UILoopSigninPanel : public Component {
public:
    static constexpr int DigitCount = 3;

    void ShowPanel(const Shared<DataSevenDaySignin>& data);
    void HidePanel();
    /// `roll` rolls the digits that change.
    void RefreshPanel(bool roll);
    /// Each second, while shown.
    void UpdatePanel();
    void CheckSupply();
    void OnClickButton();
    void OnClickRule();
    void OnClickRewardLevel();
    /// The first day of the week that holds the next claim.
    static int FirstDayOfWeek(int days);

protected:
    void OnCreated() override;

private:
    Ref<Image> imgSignin;
    Ref<Label> txtSignin;
    Ref<Button> btnSignin;
    Ref<Image> imgRewardLevel;
    Ref<Label> txtLevel;
    Ref<Node> imgRedPoint;
    Ref<Button> btnRewardLevel;
    Ref<Button> btnRule;
    Ref<Label> txtDay;
    List<Ref<UILoopDayItem>> loopDayItems;
    Ref<UILoopRewardItem> uiLoopRewardItem;
    Ref<Node> rewarContent;
    FIELDS(UILoopSigninPanel, imgSignin, txtSignin, btnSignin, imgRewardLevel, txtLevel, imgRedPoint, btnRewardLevel,
           btnRule, txtDay, loopDayItems, uiLoopRewardItem, rewarContent)

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    List<Ref<UILoopRewardItem>> m_loopRewardItems;
};

} // namespace Zandrel
