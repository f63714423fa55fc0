#include "engine/canvas/CanvasKit.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/lobby/banners/BannerKinds.h"
#include "game/lobby/bookcase/UINewBookCaseWindow.h"
#include "game/lobby/bookcase/YouMayAlsoLike.h"
#include "game/lobby/category/UICategoryWindow.h"
#include "game/lobby/charts/TopCharts.h"
#include "game/lobby/charts/UITopChartWindow.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/widgets/scrolling/CustomScrollRect.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ShowCategories(Driver&) {
    UI::Get()->GetWindow<UICategoryWindow>()->ShowWindow(-1);
}

void ShowCategoryTag(Driver&) {
    UI::Get()->GetWindow<UICategoryWindow>()->ShowWindow(1);
}

template <int tab>
void ShowCharts(Driver&) {
    const auto window = UI::Get()->GetWindow<UITopChartWindow>();
    window->ShowWindow("^text_lobby_top_charts");
    if (tab == 1) window->OnToggleClick(true, tab);
}

List<int> SomeBooks(int count) {
    List<int> ids;
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (ids.Count() < count) ids.push_back(id);
    return ids;
}

/// The page that the wide cards span, the banners' width, with as much room on its right as on its left.
constexpr float PageWidth = 960;
constexpr float PageMargin = (UI::DesignSize.x - PageWidth) / 2;
constexpr float SheetTop = 180, SheetBottom = 320, KindSpacing = 40, SidewaysSpacing = 40;

/// The kinds that fill the page's width, alone or as a row of three covers; the others are peeked at in a sideways
/// row, where the next card shows past the edge, and keep their spacing.
bool SpansPage(MoudleType type) {
    return type == MoudleType::MegaCover || type == MoudleType::Banner || type == MoudleType::MiniBanner ||
           type == MoudleType::Cover;
}

/// Every kind of lobby card, bound to the player's books, laid over the category page.
void ShowCardKinds(Driver&) {
    const auto window = UI::Get()->GetWindow<UICategoryWindow>();
    window->ShowWindow(-1);
    const Ref<Node> sheet = Node::Create("cardSheet", window->GetNode());
    sheet->FillParent();
    sheet->Add<Panel>()->SetColor(Theme::ColorOf("ink"));
    const Ref<ScrollView> scroll = Node::Create("scroll", sheet)->Add<ScrollView>();
    scroll->GetNode()->FillParent();
    const Ref<Node> column = Node::Create("kinds", scroll->GetNode());
    column->SetAnchors({0, 1}, {1, 1});
    column->SetPivot({0.5f, 1});
    const Ref<Column> layout = column->Add<Column>();
    layout->SetSpacing(KindSpacing);
    layout->SetPadding({SheetTop, PageMargin, SheetBottom, PageMargin});
    const auto ids = MakeShared<List<int>>(SomeBooks(8));
    int at = 0;
    for (const MoudleType type : {MoudleType::MegaCover, MoudleType::Banner, MoudleType::ShortBanner,
                                  MoudleType::MiniBanner, MoudleType::MiniCover, MoudleType::Cover}) {
        const Ref<Node> row = Node::Create(EnumName(type), column);
        const Ref<Row> layoutRow = row->Add<Row>();
        const int count = type == MoudleType::Cover ? 3 : type == MoudleType::MiniCover ? 2 : 1;
        float widths = 0;
        for (int i = 0; i < count; ++i) {
            const Ref<Node> card = BaseMoudle::LoadBanner(type, row);
            if (!card) continue;
            widths += card->Size().x;
            if (ids->empty()) continue;
            card->Get<BaseBookBanner>()->InitBookInfo(
                (*ids)[at++ % ids->Count()], type,
                type == MoudleType::Cover ? MoudleName::TicketFree : MoudleName::Custom, ids);
        }
        layoutRow->SetSpacing(SpansPage(type) && count > 1 ? (PageWidth - widths) / float(count - 1) : SidewaysSpacing);
    }
}

/// The home page as the bookcase that it hosts builds it: the carousel, the charts, the configured rows and the feed.
template <int scrolled>
void ShowBookcase(Driver& driver) {
    const auto home = UI::Get()->ShowWindow<UINewLobbyWindow>();
    const auto bookcase = home->GetNode()->GetInChildren<UINewBookCaseWindow>();
    driver.RunSeconds(1);
    if (scrolled) bookcase->GetScroll()->SetVerticalPosition(1 - scrolled / 100.f);
}

const bool s_registeredStoreWindows = GalleryEntry::Register({
    {"UICategoryWindow", ShowCategories, 3},
    {"UICategoryWindow-tag", ShowCategoryTag, 3},
    {"UICategoryWindow-cards", ShowCardKinds, 3},
    {"UITopChartWindow", ShowCharts<0>, 3},
    {"UINewBookCaseWindow", ShowBookcase<0>, 2},
    {"UINewBookCaseWindow-charts", ShowBookcase<20>, 2},
    {"UINewBookCaseWindow-feed", ShowBookcase<100>, 2},
    {"UITopChartWindow-trending", ShowCharts<1>, 3},
});

} // namespace
} // namespace Zandrel::Drive
