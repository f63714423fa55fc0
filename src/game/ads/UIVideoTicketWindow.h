#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
enum class EVideoResultType;

/// Offers a video that pays for one chapter in place of a reading ticket, or a purchase of tickets. Every way out
/// tells the caller once what the player chose, but a video that was not watched to its end leaves it open.
class UIVideoTicketWindow : public UIPopupWindow {
public:
    enum EChoice { Closed = 0, Watched = 1, ToTheShop = 2 };

    /// Calls `hideCallBack` with an `EChoice`.
    static void ShowWindow(const Shared<DataOfficialBook>& book, Action<int> hideCallBack);
    void Show() override;
    void OnClickWatch();
    void OnClickPurchase();
    void ShowBuyTicket();
    /// The book's day pass was bought in its place.
    void HandleBuyDirect();
    void OnClickCancel();
    void OnClickClose() override { OnClickCancel(); }

protected:
    void OnCreated() override;

private:
    void OnWatched(EVideoResultType result);
    void Finish(int choice);

    Ref<Label> txtNote;
    Ref<Button> btnWatch, btnPurchase;
    FIELDS(UIVideoTicketWindow, txtNote, btnWatch, btnPurchase)

    Action<int> m_hideCallBack;
    Shared<DataOfficialBook> m_book;
};

} // namespace Zandrel
