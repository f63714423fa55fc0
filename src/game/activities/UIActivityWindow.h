#pragma once

#include "game/activities/centre/IActivityComparator.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class ActivityLogic;
class BaseBanner;
class CardCollection;
class DragEventScrollRect;
class UIActivityGeneralGiftBanner;
class UITweenerLine;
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
    /// The waits between the rows of the tab in front as they glide in; the fifth and later rows wait all five.
    float ani_banner_space_1 = 0, ani_banner_space_2 = 0, ani_banner_space_3 = 0, ani_banner_space_4 = 0,
          ani_banner_space_5 = 0;

    /// The tab in front.
    EActivityModuleType CurrentModule() const { return currentModule; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnTopChange(int index);
    /// Each tab's width: two of half the screen, or three of a third while the festival's tab shows.
    void SetTabWidths(bool withFestival);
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
    /// Where the underline lies at each tab.
    Ref<Node> imgActivityToggle;
    Ref<Node> imgEventToggle;
    Ref<Node> imgFestivalToggle;
    Ref<Label> toggleActivityLabel;
    Ref<Label> toggleEventLabel;
    Ref<Label> toggleFestivalLabel;
    Ref<Node> toggleActivityRedPoint;
    Ref<Node> toggleEventRedPoint;
    Ref<Node> toggleFestivalRedPoint;
    Ref<UITweenerLine> uITweenerLine;
    /// The pages: Offers and Events always, Festival as the third while one of its rows shows.
    Ref<CardCollection> cardCollection;
    Ref<DragEventScrollRect> activityGroup;
    Ref<DragEventScrollRect> eventGroup;
    Ref<DragEventScrollRect> festivalGroup;
    Ref<Node> activityContent;
    Ref<Node> eventContent;
    Ref<Node> festivalContent;
    Ref<Node> activityNoneFrame;
    Ref<Node> eventNoneFrame;
    Ref<Node> festivalNoneFrame;
    Ref<Node> profActivityItem;
    Ref<Node> profGeneralGiftBanner;
    Ref<Node> imgBg;
    FIELDS(UIActivityWindow, sidebarAnim, ani_banner_space_1, ani_banner_space_2, ani_banner_space_3,
           ani_banner_space_4, ani_banner_space_5, toggleActivity, toggleEvent, toggleFestival, imgActivityToggle,
           imgEventToggle, imgFestivalToggle, toggleActivityLabel, toggleEventLabel, toggleFestivalLabel,
           toggleActivityRedPoint, toggleEventRedPoint, toggleFestivalRedPoint, uITweenerLine, cardCollection,
           activityGroup, eventGroup, festivalGroup, activityContent, eventContent, festivalContent, activityNoneFrame,
           eventNoneFrame, festivalNoneFrame, profActivityItem, profGeneralGiftBanner, imgBg)

    bool m_init = false;
    float m_fDeltaSecondTime = 0;
    UIActivityItem::OrderComparer m_itemOrderComparer;
    /// The tab buttons, whose widths change as the festival's tab comes and goes.
    Ref<Node> rectActivity, rectEvent, rectFestival;
    EActivityModuleType currentModule = EActivityModuleType::Offers;
    /// One row for each logic, whichever tab reached it first.
    Dict<const ActivityLogic*, Ref<UIActivityItem>> activityItemDic;
    /// One row for each general gift, by gift id.
    Dict<int, Ref<UIActivityGeneralGiftBanner>> activityGiftDic;
    /// By tab, in display order. Rows are never removed while the window lives.
    Dict<int, List<Ref<BaseBanner>>> comparators;
};

} // namespace Zandrel
