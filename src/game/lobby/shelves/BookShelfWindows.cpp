/*
 * Lists a module's books as cards on a page that slides up over the home page. `ShowBookShelf`
 * picks the layout; the base window then hands its `Hide` to the lobby frame as a back action,
 * fills the cards and starts the slide. The home page is hidden once that slide has ended and
 * shown again before the closing one begins. Cards are kept between openings, so each filling
 * starts by hiding the old ones.
 */
#include "game/lobby/shelves/BookShelfWindows.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/banners/BaseBanner.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr float SlideInTime = 0.4f;
constexpr float SlideOutTime = 0.3f;
constexpr auto NoModule = "None";
constexpr int LayoutB = 2;
constexpr int BannerCards = 1, MegaCards = 2;

Ref<NewLobbyLogic> HomePage() {
    return LogicMgr::Get()->m_newLobbyLogic;
}

// Cards have to be asked for in order from 0, as a new one is appended whatever `index` says.
// After a list of five, a list of three reuses cards 0 to 2, while 3 and 4 stay hidden, as
// `ResetAllCover` left them.
Ref<BaseBookBanner> MakeOrReuse(List<Ref<BaseBookBanner>>& cards, int index, const Ref<Node>& blueprint,
                                const Ref<Node>& parent) {
    if (index < cards.Count()) return cards[index];
    const Ref<Node> made = blueprint->Clone(parent);
    // The copy of a hidden template; the card inside it is what shows and hides.
    made->SetActive(true);
    cards.push_back(made->GetInChildren<BaseBookBanner>(true));
    return cards.back();
}

} // namespace

REGISTER_COMPONENT(UINormalBookShelfWindowA)
REGISTER_COMPONENT(UINormalBookShelfWindowB)
REGISTER_COMPONENT(UIOverviewBooksWindow)

void BookShelfWindow::OnCreated() {
    UIWindow::OnCreated();
}

void BookShelfWindow::ShowWindow(const std::string& title, const List<int>& books, const std::string& openSource,
                                 MoudleName moudleName) {
    // Recorded once, before the first slide moves the node; a later opening may find it away from
    // its rest.
    if (!m_restKnown) {
        m_rest = SlidNode()->AnchoredPosition();
        m_restKnown = true;
    }
    if (const auto shell = UI::Get()->FindWindow<UILobbyWindow>())
        shell->HideBottomWithBackBtn({this, &BookShelfWindow::Hide}, true, false, true);
    ResetAllCover();
    const auto ids = MakeShared<List<int>>(books);
    for (int i = 0; i < books.Count(); ++i) {
        MoudleType kind = MoudleType::Cover;
        const Ref<BaseBookBanner> card = CardAt(i, kind);
        card->GetNode()->SetActive(true);
        card->InitBookInfo(books[i], kind, MoudleName::Custom, ids);
        card->InitBookExposureData(title, NoModule, i);
        card->SetOpenSource(openSource);
        // The cards are set up as `Custom`, so the module's own name counts only here.
        if (moudleName == MoudleName::TicketFree) card->RefreshFree();
    }
    titleText->SetLiteralText(title);
    AnimContent();
}

Vec2 BookShelfWindow::SelfRest() const {
    // In layout A the sliding node is `selfRect` itself, so the recorded rest applies; in layout B
    // that rest belongs to `animContent`, and `selfRect` goes to zero.
    return SlidNode() == selfRect ? m_rest : Vec2{};
}

void BookShelfWindow::ResetAllCover() {
    for (const Ref<BaseBookBanner>& card : m_cards)
        if (card) card->GetNode()->SetActive(false);
}

int BookShelfWindow::ShownCards() const {
    return m_cards.Filter([](const Ref<BaseBookBanner>& card) { return card && card->GetNode()->IsActiveSelf(); })
        .Count();
}

void BookShelfWindow::AnimContent() {
    const Ref<Node> slid = SlidNode();
    Tweens::Kill(slid);
    // Stops a closing slide still under way, whose end would hide the window just opened.
    Tweens::Kill(selfRect);
    // Has to come before the next line: in layout A both nodes are one, and a rest set last would
    // leave nothing to slide.
    selfRect->SetAnchoredPosition(SelfRest());
    slid->SetAnchoredPosition(m_rest - Vec2{0, UI::SCREEN_HEIGHT});
    Tweens::Slide(slid, m_rest, SlideInTime).OnComplete({this, &BookShelfWindow::OnSlidIn});
}

void BookShelfWindow::OnSlidIn() {
    HomePage()->HideLobbyWindow();
}

// A slide that is still coming in is stopped first, or its end would make the home page transparent after the close;
// both slides go from the recorded rest, so that they never drift.
void BookShelfWindow::Hide() {
    const Ref<Node> slid = SlidNode();
    Tweens::Kill(slid);
    slid->SetAnchoredPosition(m_rest);
    HomePage()->ShowLobbyWindow();
    Tweens::Kill(selfRect);
    // The window stays up for the whole slide; the base `Hide` runs only at its end.
    Tweens::Slide(selfRect, SelfRest() - Vec2{0, UI::SCREEN_HEIGHT}, SlideOutTime).OnComplete({this, [this] {
                                                                                                   UIWindow::Hide();
                                                                                               }});
    HomePage()->EnableTopBanner();
}

void BookShelfWindow::HandleEscape() {
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyBackButton();
}

void BookShelfWindow::OnDeactivated() {
    UIWindow::OnDeactivated();
    Tweens::Kill(selfRect);
}

Ref<BaseBookBanner> UINormalBookShelfWindowA::CreateBookCover(int index) {
    return MakeOrReuse(m_cards, index, coverBlueprint, coverTrans);
}

Ref<BaseBookBanner> UINormalBookShelfWindowA::CardAt(int index, MoudleType& kind) {
    kind = MoudleType::Cover;
    return CreateBookCover(index);
}

Ref<BaseBookBanner> UINormalBookShelfWindowB::CreateBookBlueprint(int index, MoudleType& kind) {
    // Index 0 is the banner, 1 and 2 the large covers, 3 onwards plain covers. The kind hangs on
    // the index alone, so a reused card still matches its template.
    if (index < BannerCards) {
        kind = MoudleType::Banner;
        return MakeOrReuse(m_cards, index, bannerCover, normalBookTrans);
    }
    if (index < BannerCards + MegaCards) {
        kind = MoudleType::MegaCover;
        return MakeOrReuse(m_cards, index, megaCover, normalBookTrans);
    }
    kind = MoudleType::Cover;
    return MakeOrReuse(m_cards, index, normalCover, normalBookTrans);
}

void ShowBookShelf(const ConfigLobbyMoudle& moudle, const List<int>& books) {
    // Every value other than `LayoutB` falls to layout A.
    const Ref<BookShelfWindow> shelf = moudle.subPageModel == LayoutB
                                           ? Ref<BookShelfWindow>(UI::Get()->ShowWindow<UINormalBookShelfWindowB>())
                                           : Ref<BookShelfWindow>(UI::Get()->ShowWindow<UINormalBookShelfWindowA>());
    shelf->ShowWindow(moudle.GetTitle(), books, moudle.moudleId, moudle.GetMoudleName());
}

} // namespace Zandrel
