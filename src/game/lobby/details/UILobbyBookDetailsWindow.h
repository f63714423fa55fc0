#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Group;
class Label;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class LobbyBookBtnFuncPanel;
class RefreshPlayMusicControl;
class UIBigCoverPanel;
class UILobbyBookDetailsOpenAnim;
class UILobbyBtnPlayPanel;
class UITouch;
struct BookExposureData;

/// One book of a list at full size: its cover, name, genres, chapters and summary, what Play will do and cost, the
/// favourite, comment, reset and language buttons, and the passes that can be used on it. Dragging sideways pages
/// through the list that it was opened from. Opened only through `LobbyBookInfoLogic::OpenBookDetailsWindow`.
class UILobbyBookDetailsWindow : public UIPopupWindow {
public:
    /// Gives the book at a list index, or nothing with the ids that the service is to be asked for. It must not hold
    /// the card that made it, which a refresh of its page may destroy.
    using GetBookInfo = std::function<Shared<DataOfficialBook>(int index, int& bookId, int& bigBookId)>;

    static constexpr float LABSUMMARY_DEFAULT_H = 270;
    static constexpr float BOOKINFO_DEFAULT_H = 605;
    static constexpr float OBJMARK_DEFAULT_H = 54;
    static constexpr float LABBOOKNAME_DEFAUL_H = 60;

    /// `hideAction` runs whenever the window hides. A book that nobody knows opens nothing.
    void ShowWindow(GetBookInfo getBookInfo, int BookCount, int index, const std::string& openSource,
                    Shared<BookExposureData> _logData, int abTest, const std::string& tag, Action<> hideAction);
    void RefreshPlayBtnUI();
    /// The player data has granted the pass; these show it.
    void HandleUseDayPassRes(int propId, int expireTime);
    void HandleUseChoiceDiscountRes(int propId, int expireTime);
    /// After a reset of the book or of its chapter.
    void ResetCallback();

    void Hide() override;
    void HidePopup() override;
    void OnHideEffectObject() override;
    void OnShowEffectObject() override;

    // Controls
    void OnClickReturn();
    void OnClickVip();
    void OnClickDayPass();
    void OnClickChoiceDiscount();
    void OnClickEnd();
    void OnClickBuyOut();
    void OnClickLimitTask();
    void OnClickBtnShowSummary();
    /// The adult tips, then the hidden-option explanation, then neither.
    void ChangeAlert();

    const Shared<DataOfficialBook>& ShownBook() const { return m_bookInfo; }
    int ShownIndex() const { return m_iIndex; }
    bool IsPaging() const { return mOnMoving; }

protected:
    /// The back key closes a tip that lies over the page, as its close button does; otherwise it goes where the
    /// return button goes.
    void HandleEscape() override;
    void OnClickClose() override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnShowTweenComplete() override;

private:
    void FitScreen();
    void GetDataOfficalBookByIndex(int index, Action<Shared<DataOfficialBook>> onBook);
    void OnOpenBook(Shared<DataOfficialBook> book);
    void OpenRefreshUI();
    void RefreshIcons();
    void RefreshBookInfo();
    void RefreshMark();
    void RefreshChapterInfo();
    void RefreshTitleAndSummary();
    void RefreshBookInfoHeight();
    void RefreshMusic();
    void RefreshLimitTask();
    void ReportShowFace();

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void TurnPage(int step);
    void ChangeCovers(int direction, int formerIndex);
    void OnCoversMoved();
    void LogPageTurn();

    void StartBuyOutCountdown();
    void BuyOutCountdown();
    void StartChoiceCountdown();
    void ChoiceCountdown();
    void UseProp(int propId);

    Ref<Node> rectBookInfo, objMark, objMarkFinished, objMarkFree, imgRedPoint, imgShowSummary;
    List<Ref<Node>> objMarkUpdatings;
    List<Ref<Label>> txtMarkUpdatings;
    Ref<UIBigCoverPanel> CurBigCoverPanel, nextBigCoverPanel;
    Ref<Label> labBookName, labChapterCount, labSummary, labGenre, txtBuyOutLeftTime, txtChoiceTicketLeftTime;
    Ref<UILobbyBtnPlayPanel> btnPlay;
    Ref<LobbyBookBtnFuncPanel> btnFuncPanel;
    Ref<Button> btnBack, vipBtn, btnChoiceDiscount, btnDayPass, btnAdult, btnEnd, btnBuyOut, btnShowSummary,
        btnTipsClose, btnHideOptionClose, limitTaskFloating;
    Ref<Node> panelTips, rectTips, panelHideOption;
    Ref<RefreshPlayMusicControl> refreshPlayMusicControl;
    Ref<UITouch> m_touchEvent;
    Ref<UILobbyBookDetailsOpenAnim> openAnim;
    FIELDS(UILobbyBookDetailsWindow, rectBookInfo, objMark, objMarkFinished, objMarkFree, imgRedPoint, imgShowSummary,
           objMarkUpdatings, txtMarkUpdatings, CurBigCoverPanel, nextBigCoverPanel, labBookName, labChapterCount,
           labSummary, labGenre, txtBuyOutLeftTime, txtChoiceTicketLeftTime, btnPlay, btnFuncPanel, btnBack, vipBtn,
           btnChoiceDiscount, btnDayPass, btnAdult, btnEnd, btnBuyOut, btnShowSummary, btnTipsClose, btnHideOptionClose,
           limitTaskFloating, panelTips, rectTips, panelHideOption, refreshPlayMusicControl, m_touchEvent, openAnim)

    GetBookInfo m_GetBookInfo;
    int m_iBookCount = 0;
    int m_iIndex = -1;
    std::string m_sOpenSource;
    int m_iAbTest = 0;
    std::string m_sTag;
    std::string m_sCurOpenSource;
    Shared<DataOfficialBook> m_bookInfo;
    Action<> m_HideAction;
    Shared<BookExposureData> bookExposureData;
    int m_iCurrentTipState = 0;
    bool mOnMoving = false;
    Vec2 mBeginPos, mCurPos;
    float m_fOriginPosX = 0;
    bool isShowAllSummary = false;
    /// Each showing gets a new number, so that a book that arrives for an earlier one is dropped.
    int m_showing = 0;
};

} // namespace Zandrel
