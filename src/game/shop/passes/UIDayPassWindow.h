#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;

/// A day pass for one book: the plain pass bought for it, or the golden pass used on it, the two offered in turn
/// every few seconds until the player picks one. A book with a running pass shows the time left.
class UIDayPassWindow : public UIPopupWindow {
public:
    static constexpr int NormalKind = 101, MasterKind = 108;
    static constexpr int PopupId = 1008;
    static constexpr float SwitchSeconds = 3;

    /// `callback` runs when the window has hidden.
    void ShowWindow(Shared<DataOfficialBook> book, Action<> callback);
    void OnClickNormalDayPass();
    void OnClickMasterDayPass();
    void OnPurcahseBtnClick();
    /// The golden pass was used on the book.
    void HanldeUseMasterDayPass();
    void PayResultCallBack(int result);
    void PayMasterDayPassCallBack(int result);
    void UpdateTime();
    void HidePopup() override;
    void Hide() override;
    int SelectedKind() const { return m_iDaypassType; }
    int KindCount() const { return m_iDayPassTypeCount; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Refresh();
    void UseMasterDayPass();
    std::string PriceText() const;

    Ref<UIBookIcon> dayPassBookCover;
    Ref<Button> btnNormalDayPass, btnMasterDayPass, purchaseBtn;
    Ref<Node> imgSelectND, imgSelectUD, normalTipsPanel, masterTipsPanel, expireTimeInfo;
    List<Ref<Label>> masterTips;
    Ref<Image> imgBtn;
    Ref<Label> txtCost, txtActivate, expireTime;
    FIELDS(UIDayPassWindow, dayPassBookCover, btnNormalDayPass, btnMasterDayPass, purchaseBtn, imgSelectND, imgSelectUD,
           normalTipsPanel, masterTipsPanel, expireTimeInfo, masterTips, imgBtn, txtCost, txtActivate, expireTime)

    Action<> callback;
    Shared<DataOfficialBook> m_bookInfo;
    int m_iDaypassType = NormalKind;
    int m_iDayPassTypeCount = 0;
    float m_fRefreshTime = SwitchSeconds;
    bool needAutoRefresh = true;
    RoutineHandle m_timer;
};

} // namespace Zandrel
