#pragma once

#include "game/activities/books/UIActivityBuyOutWindow.h"

namespace Engine {
class Group;
class Image;
} // namespace Engine

namespace Zandrel {

class BookWheelLogic;
class UIActivityBookReadRewardWindow;
struct BookWheelData;

/// A book of the reading wheel's carousel, with its corner mark; only the front card shows its decoration.
class UIActivityBookReadRewardItem : public UIActivityCarouselItem {
public:
    void InitData(Ref<UIActivityBookReadRewardWindow> window, Shared<DataOfficialBook> book, int index);
    /// Fades the decoration in or out.
    void SetFront(bool front);

private:
    List<int> WindowBooks() const override;
    const char* ExposurePage() const override { return "UIActivityBookReadRewardWindow"; }
    const char* OpenSource() const override { return "Reading_reward"; }

    Ref<Image> free;
    Ref<Group> canvasGroup;
    FIELDS(UIActivityBookReadRewardItem, free, canvasGroup)

    Ref<UIActivityBookReadRewardWindow> m_window;
};

/// The books of the reading wheel on a carousel, with the time the wheel has left; it closes itself the second after
/// the wheel stops. Showing it clears the wheel's dot.
class UIActivityBookReadRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(Shared<DataCustomActivity> activity);
    List<int> GetBookIds() const;
    void OnClickCloseButton();
    /// The card in front, as the carousel reports it.
    void RefreshTop(Ref<Node> card, int index);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;
    void RefreshTime();

    Ref<CardCollection> cardCollection;
    Ref<Label> txtLeftTime;
    FIELDS(UIActivityBookReadRewardWindow, cardCollection, txtLeftTime)

    bool m_bIsFirst = true;
    Shared<DataCustomActivity> m_activity;
    List<Ref<UIActivityBookReadRewardItem>> m_items;
    float m_fDeltaTime = 0;
    Ref<BookWheelLogic> m_bookWheelLogic;
    List<BookWheelData> books;
};

} // namespace Zandrel
