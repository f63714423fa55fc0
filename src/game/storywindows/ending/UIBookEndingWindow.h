#pragma once

#include "game/lobby/EBookState.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
class RawImage;
class Group;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class Actor;
class DataOfficialBook;
class UIEndRecommendItem;
class UIPayFrameWindow;

/// The screen that closes a chapter: the book's title, the player's character, and what comes next. After a chapter
/// of a longer book it offers the next one with its price; after the last chapter written so far, or the last of a
/// finished book, it goes home and shows books recommended by the service.
///
/// The chapter's end opens it with `ShowWindow` and then `ComplateChapterResFinished`, in that order.
class UIBookEndingWindow : public UIWindow {
public:
    /// A book that the service recommends.
    struct RecomandBookData {
        int bookId = 0;
    };

    /// Raised at the end of every `Show`.
    static inline Signal<> OnShowWindow;

    void ShowWindow();
    void Show() override;
    void Hide() override;
    void HandleEscape() override;
    void ComplateChapterResFinished();
    /// After a purchase, or when the free-ticket period begins or ends.
    void UpdateTicketState();
    void RefreshDiamond();
    void RefreshBonusRewardFloatShow();
    void RefreshExclusiveBtnShow();
    /// Brings the recommendations in from below.
    void FlyToTop(bool isFirstEndReading);
    void RecommendBook();
    void SetMoreBanner(bool visible);
    List<RecomandBookData> GetRecomdBooks() const;
    bool CheckIsFirstEndReading() const;
    List<int> GetBookIds() const;
    void SetDayPassTime();
    void AllowRatedAppRes(int allowShow);

    void OnClickNextChapter();
    void OnClickClose() override;
    void OnClickSettingButton();
    void OnClickLike();
    void OnClickComments();
    void OnClickReset();
    void OnClickBonusRewardFloat();
    void OnClickExclusiveGift();

    EBookState GetBookState() const { return bookState; }
    const List<Ref<UIEndRecommendItem>>& Cards() const { return m_lstGoRecommendBooks; }

    /// Places the reader's ending actor in its picture, fading in; also for the chapter's congratulation.
    static Ref<Actor> PlaceEndingRole(const Ref<RawImage>& picture);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;

private:
    void InitBaseInfo();
    void InitBookState();
    void RefreshStateLabels();
    void RefreshNextChapterCost();
    void RefreshResetCost();
    void AddToFinishedBooks();
    void Layout();
    void WatchFreeTickets();
    void StopDayPassTime();
    Routine ShowBook(bool isFirstEndReading);
    void PlayBook(int ticketType);
    void Restart(int type);

    Ref<RawImage> titleImage, roleAvatarImage;
    Ref<Label> labPriview, labSummary, labEnding, txtCost, labDayPassTime, txtMoreStories;
    Ref<Button> btnNext, btnReSet, btnLike, btnBack, btnHome, btnComments, bonusRewardFloat, exclusiveGiftFloat;
    Ref<Node> costPanel, panelTicket, imgLine, panelVideo, panelDayPass, panelResetTicket, panelResetVideo;
    Ref<Image> imgIcon, imageLike, imgResetTicket;
    Ref<UIPayFrameWindow> payFrame;
    Ref<Node> dynamicPanel, background, avatarWash, panelRecommend, objTextDesc, content, cardTemplate, animNode,
        statusGroup;
    Ref<ScrollView> mainScroll;
    List<Ref<Node>> objEffects;
    List<Ref<Node>> recommendBg;
    FIELDS(UIBookEndingWindow, titleImage, roleAvatarImage, labPriview, labSummary, labEnding, txtCost, labDayPassTime,
           txtMoreStories, btnNext, btnReSet, btnLike, btnBack, btnHome, btnComments, bonusRewardFloat,
           exclusiveGiftFloat, costPanel, panelTicket, imgLine, panelVideo, panelDayPass, panelResetTicket,
           panelResetVideo, imgIcon, imageLike, imgResetTicket, payFrame, dynamicPanel, background, avatarWash,
           panelRecommend, objTextDesc, content, cardTemplate, animNode, statusGroup, mainScroll, objEffects,
           recommendBg)

    Shared<DataOfficialBook> m_book;
    EBookState bookState = EBookState::ChapterEnd;
    bool m_bIsVideoTicket = false;
    bool beforeIntoFreeTicket = false;
    bool hasIntoFreeTicket = false;
    bool m_bIsInit = false;
    Ref<Actor> mCurActor;
    List<RecomandBookData> recommendBooks;
    List<Ref<UIEndRecommendItem>> m_lstGoRecommendBooks;
    DelayHandle m_dayPassTimer;
    int m_frames = 0;
};

} // namespace Zandrel
