#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/motion/Tween.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/home/BaseMoudle.h"

namespace Engine {
class Group;
class Image;
class Label;
class ScrollView;
struct Sprite;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class ClickDownUpEvent;
class DataOfficialBook;
class ObjectVisibilityChecker;
class TopBannerEventClick;
class TopBannerItem;
class UIBigCoverPanel;
struct BookExposureData;

/// The first module of the home page: a carousel of full covers of the model's top banner books, with the front
/// book's name, page dots and one group of play buttons that follows the book's state. It turns by itself, pauses
/// while a button is held, and enters a book from its play button without the details window.
class TopBanner : public BaseMoudle {
public:
    static constexpr int MostCards = 5;
    static constexpr int MostCardsOf312 = 4;
    static constexpr int NameLimit = 34;
    static constexpr float ButtonRefreshGap = 0.3f;

    float GetHeight() override { return 0; }
    void Refresh() override { Init(); }
    void ShowAnim() override;
    void HideAnim() override {}
    void BeforeDisable() override;
    void BeforeEnable() override;

    /// Makes the cards, the items and the dots anew from the model.
    void Init();
    void DisableCard();
    void EnableCard();
    void OnBtnClick();
    void OnClickBanner();
    void OnClickBookDetail();
    void OnVisibleChange(bool visible);
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    void ChangeBannerRecord(const std::string& openSource);

    /// The button group shown, by its field name; the front book; the cards.
    std::string ShownGroup() const;
    const Shared<DataOfficialBook>& FrontBook() const { return curBook; }
    const List<Ref<TopBannerItem>>& Items() const { return listTopBannerItem; }
    std::string ShownName() const;
    /// Hands the drags that are not sideways to the page.
    void SetPageScroll(const Ref<ScrollView>& scroll);
    int DotCount() const { return pointFrames.Count(); }
    /// The picture of each dot, by its index among the four.
    List<int> DotPictures() const { return m_dotStates; }
    /// The module's height on a screen of that size, in device pixels.
    static float HeightFor(Vec2 screen);
    /// The name as the banner shows it: 34 characters at most, else 31 and "...".
    static std::string ShortName(const std::string& name);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnTopChanged(Ref<Node> card, int count);
    void ResetBookInfo(int count);
    void CheckBookNameVisible();
    void SetTopBannerState();
    void ShowBtnGroup(const Ref<Node>& group, const Ref<Node>& frame);
    std::string GetFreeTime();
    void TopChangeAnim();
    void LoadPoints();
    Shared<List<int>> Ids() const;
    Shared<BookExposureData> FrontExposure() const;
    void OpenDetails(int index, const std::string& openSource);

    Ref<CardCollection> card;
    Ref<ClickDownUpEvent> btnPlayEvent, btnNameEvent;
    Ref<Label> bookNameText;
    Ref<Node> bookNameRect, btnPlayRect, pointFrame, point;
    Ref<TopBannerEventClick> eventClick;
    OptionalRef<ObjectVisibilityChecker> bookNameVisibleCheck;
    Ref<Label> countDownTimeText;
    Ref<Node> ticketPlayGroup, ticketResumeGroup, resumePlayGroup, resumeGroup, freeGroup, finishGroup,
        finishReleaseGroup, firstBtn, lastBtn;
    FIELDS(TopBanner, card, btnPlayEvent, btnNameEvent, bookNameText, bookNameRect, btnPlayRect, pointFrame, point,
           eventClick, bookNameVisibleCheck, countDownTimeText, ticketPlayGroup, ticketResumeGroup, resumePlayGroup,
           resumeGroup, freeGroup, finishGroup, finishReleaseGroup, firstBtn, lastBtn)

    Ref<Group> btnOpacityGroup, bookNameGroup;
    float iUpdateGap = ButtonRefreshGap;
    float iUpdateTime = 0;
    bool beforeIntoFreeTicket = false, hasIntoFreeTicket = false;
    Shared<DataOfficialBook> curBook;
    Ref<TopBannerItem> curTopBannerItem;
    Shared<List<int>> bookIdList;
    List<Ref<TopBannerItem>> listTopBannerItem;
    List<Ref<Node>> pointFrames;
    List<Shared<Sprite>> dotSprites;
    List<int> m_dotStates;
    float bookNameRectX = 0, btnRectX = 0;
    List<Tween> m_changeTweens, m_slideTweens;
};

/// One card of the top banner: the book's full cover.
class TopBannerItem : public Component {
public:
    void Init(int bookId);
    int GetBookId() const;
    Shared<DataOfficialBook> GetBookInfo(int bookId) const;
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    void OnClickBanner();

    const Shared<DataOfficialBook>& GetBook() const { return book; }
    const Shared<BookExposureData>& GetExposure() const { return mExposureData; }

private:
    void OnCreated() override;

    Ref<UIBigCoverPanel> cover;
    OptionalRef<ObjectVisibilityChecker> objVisibleCheck;
    FIELDS(TopBannerItem, cover, objVisibleCheck)

    Shared<DataOfficialBook> book;
    Shared<BookExposureData> mExposureData;
};

/// Splits the player's drags over the banner: sideways ones turn the cards, the others scroll the page.
class TopBannerEventClick : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag, public IPointerClick {
public:
    enum class DragTarget { Scroller, Card, None };

    /// Lets the cards prepare what a sideways drag would bring in.
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void SetClickState(bool state) { m_bSwitchClick = state; }
    DragTarget GetDragTarget() const { return dragTarget; }

    OptionalRef<ScrollView> scrollView;
    Ref<CardCollection> cardCollection;
    Action<> OnClick;
    /// The template leaves it None, so that the first drag is told apart like every other.
    DragTarget dragTarget = DragTarget::None;
    FIELDS(TopBannerEventClick, scrollView, cardCollection, dragTarget)

private:
    bool m_bSwitchClick = true;
    bool m_bIsDragging = false;
};

/// Marks a button of the top banner; it does nothing.
class TopBannerBtn : public Component {};

} // namespace Zandrel
