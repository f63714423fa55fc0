#pragma once

#include "game/activities/centre/IActivityComparator.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class ActivityLogic;
class BaseBanner;
class UIActivityGeneralGiftBanner;
class UIActivityItem;
enum class EFuncType;

/// The activity centre, the lobby's event tab: a banner row for every activity that is shown, on the tabs Offers,
/// Events and, while one of its rows shows, Festival. Which banners exist, where and in which order is the service's
/// banner list, fetched again when it is a UTC day old. Rows are made as their activities appear and live as long as
/// the window; each hides itself while its activity is not shown.
class UIActivityWindow : public UIWindow {
public:
    static constexpr auto SELECTFONTCOLOR = "ffffff";
    static constexpr auto UNSELECTFONTCOLOR = "876987";

    void ShowWindow();
    /// Fills the centre and plays the rows in; also after the banners were fetched again.
    void OpenFunc();
    /// A tap on the row of that function, if it has one.
    void OpenActivityItem(EFuncType funcType, int funcId);
    void OnClickActivity();
    void OnClickEvent();
    void OnClickFestival();
    /// Makes the rows of banners that have become shown, refreshes the rows in front and the tabs' red points. Runs
    /// once a second while the centre is shown.
    void UpdateShow();
    /// Redraws every general gift's row, as after a change of the player's layer.
    void RefreshGeneralGiftItems();
    /// The back key does nothing here.
    void HandleEscape() override {}

    /// What the navigation slides aside as it opens.
    OptionalRef<Node> sidebarAnim;

private:
    void OnCreated() override;
    void OnFrame() override;
    void ChangeToggle(int index);
    void RefreshShow();
    bool RefreshBannerItem(EActivityModuleType moduleType, const Ref<Node>& parent);
    bool AddGiftRow(int giftId, EActivityModuleType moduleType, const Ref<Node>& parent);
    void RefreshOrder();
    bool HasShowItem(EActivityModuleType moduleType);
    void CheckFestivalModel();
    void StartAnimation();
    /// The rows of a tab, activities' and gifts' alike; a row that is gone is skipped.
    List<Ref<BaseBanner>>& Rows(EActivityModuleType moduleType);
    static IActivityComparator* Comparator(const Ref<BaseBanner>& row);

    Ref<Toggle> toggleActivity;
    Ref<Toggle> toggleEvent;
    Ref<Toggle> toggleFestival;
    Ref<Label> toggleFestivalLabel;
    Ref<Node> toggleActivityRedPoint;
    Ref<Node> toggleEventRedPoint;
    Ref<Node> toggleFestivalRedPoint;
    Ref<Node> activityGroup;
    Ref<Node> eventGroup;
    Ref<Node> festivalGroup;
    Ref<Node> activityContent;
    Ref<Node> eventContent;
    Ref<Node> festivalContent;
    Ref<Node> activityNoneFrame;
    Ref<Node> eventNoneFrame;
    Ref<Node> festivalNoneFrame;
    Ref<Node> profActivityItem;
    Ref<Node> profGeneralGiftBanner;
    FIELDS(UIActivityWindow, sidebarAnim, toggleActivity, toggleEvent, toggleFestival, toggleFestivalLabel,
           toggleActivityRedPoint, toggleEventRedPoint, toggleFestivalRedPoint, activityGroup, eventGroup,
           festivalGroup, activityContent, eventContent, festivalContent, activityNoneFrame, eventNoneFrame,
           festivalNoneFrame, profActivityItem, profGeneralGiftBanner)

    bool m_init = false;
    float m_fDeltaSecondTime = 0;
    EActivityModuleType currentModule = EActivityModuleType::Offers;
    /// One row for each logic, whichever tab reached it first.
    Dict<const ActivityLogic*, Ref<UIActivityItem>> activityItemDic;
    /// One row for each general gift, by gift id.
    Dict<int, Ref<UIActivityGeneralGiftBanner>> activityGiftDic;
    /// By tab, in display order. Rows are never removed while the window lives.
    Dict<int, List<Ref<BaseBanner>>> comparators;
};

} // namespace Zandrel
