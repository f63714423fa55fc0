#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct ConfigPlayerLevel;
struct ConfigPlayerLevelExp;

/// One level of the level information: the experience it takes and its gift, or what it unlocks.
class PlayerLevelItem : public Component {
public:
    void Refresh(const Shared<ConfigPlayerLevel>& row);
    /// "Unlock …" for the first function that opens at exactly this level; empty for none.
    std::string GetUnlock() const;

private:
    Ref<Label> txtLevel, txtExp, txtUnlock;
    Ref<UIPropIcon> rewardIcon;
    Ref<Node> curLevelMark;
    FIELDS(PlayerLevelItem, txtLevel, txtExp, txtUnlock, rewardIcon, curLevelMark)

    Shared<ConfigPlayerLevel> config;
};

/// One source of experience: what earns it, how much a time, and its cap.
class PlayerExpItem : public Component {
public:
    void Refresh(const Shared<ConfigPlayerLevelExp>& row);
    /// The kind's own pattern when the texts have one, else the shared one.
    static std::string GetCapText(const std::string& type, int exp);
    /// The cap: none, once ever, or the most of a day.
    static std::string GetLimitText(int limitExp);

private:
    Ref<Label> methodText, capText, expText;
    FIELDS(PlayerExpItem, methodText, capText, expText)

    Shared<ConfigPlayerLevelExp> config;
};

/// How levels work: every level with the experience it takes and its gift or unlock, every source of experience with
/// its amount and cap, and the day's most. Built once, when first opened.
class UIPlayerLevelUpInfoWindow : public UIPopupWindow {
public:
    static constexpr float itemHeight = 140;

protected:
    void OnCreated() override;

private:
    Ref<Node> levelParent, expParent, content;
    Ref<PlayerLevelItem> levelItem;
    Ref<PlayerExpItem> expItem;
    Ref<ScrollView> scrollView;
    Ref<Label> txtEndTip;
    FIELDS(UIPlayerLevelUpInfoWindow, levelParent, expParent, content, levelItem, expItem, scrollView, txtEndTip)

    List<Ref<PlayerLevelItem>> m_levelItems;
    List<Ref<PlayerExpItem>> m_expItems;
};

} // namespace Zandrel
