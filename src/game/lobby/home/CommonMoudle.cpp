/*
 * Builds one row of the lobby's home page from its module configuration. Refresh sets the title
 * and the "more" button, clones a card template for each id and then starts the slide-in and the
 * resizing, both of which wait before they act. The style chosen from the module type decides the
 * template and the parent, and that parent is remembered for the later scrolling and measuring.
 * OnFrame keeps the countdown and the activity cards up to date between refreshes.
 */
#include "game/lobby/home/CommonMoudle.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/centre/UIActivityGeneralGiftBanner.h"
#include "game/activities/centre/UIActivityItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Icon.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/ActivityLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/banners/BaseBanner.h"
#include "game/lobby/bookcase/UINewBookCaseWindow.h"
#include "game/lobby/charts/UITopChartWindow.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/lobby/shelves/BookShelfWindows.h"
#include "game/lobby/updates/UIUpdateWindow.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr float ResizeDelay = 0.1f;
constexpr float BottomPadding = 28;
constexpr float ShortFunctionRowTrim = 100;
constexpr float BookBannerLeftPadding = 27;
constexpr int ActivityRefreshFrames = 60;
constexpr float MostTitleWidth = 640;
constexpr int RecommendedVersion = 312;

NewLobbyLogic& Model() {
    return *LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

REGISTER_COMPONENT(CommonMoudle)

void CommonMoudle::OnCreated() {
    BaseMoudle::OnCreated();
    selfRect = GetNode();
    moreBtnGo->onClick.Add(this, &CommonMoudle::OnClickMore);
    // These nodes are templates: they stay hidden, and AddEntry switches on the clones it makes of
    // them.
    for (const Ref<Node>& entry : {cover, banner, shortBanner, miniBanner, megaCover, miniCover, megaBanner})
        entry->SetActive(false);
}

CommonMoudle::Style CommonMoudle::StyleOf(MoudleType type) const {
    // The Banner type serves three kinds of content, so the configuration, which must be set by
    // now, picks between the activity, gift and book templates.
    const bool activity = moudleConfig->IsSystemActivity() || moudleConfig->IsCustomActivity();
    switch (type) {
        case MoudleType::Cover: return {coverParent, cover};
        case MoudleType::Banner:
            if (activity) return {bannerParent, activityBannerItem};
            if (moudleConfig->IsGift()) return {bannerParent, giftActivityBannerItem};
            return {bannerParent, banner};
        case MoudleType::ShortBanner: return {shortBannerParent, shortBanner};
        case MoudleType::MiniBanner: return {miniBannerParent, miniBanner};
        case MoudleType::MegaCover: return {megaCoverParent, megaCover};
        case MoudleType::MiniCover: return {miniCoverParent, miniCover};
        case MoudleType::MegaBanner: return {megaBannerParent, megaBanner};
        // An unknown type gives an empty pair, which BuildEntries reports and skips.
        default: return {};
    }
}

// Drawing

void CommonMoudle::Refresh() {
    if (!moudleConfig) return;
    // The one-time setup has to come first, because it measures the title bar and hides the style
    // blocks that BuildEntries then switches on as needed.
    if (!isInit) FirstRefresh();
    RefreshTitle();
    RefreshMoreButton();
    // Must run before the motion and the resizing, which both work on the parent chosen here.
    BuildEntries();
    // The release schedule has its own header and shows its name in titleText instead of
    // bannerTitleCommon.
    if (moudleConfig->GetMoudleName() == MoudleName::ReleaseSchedule) {
        releaseGo->SetActive(true);
        titleText->SetActive(true);
        bannerTitleCommon->SetActive(false);
    }
    HideAnim();
    StartRoutine(ShowAnimLater());
    RefreshTime();
    ResizeContent();
}

void CommonMoudle::FirstRefresh() {
    titleText->SetActive(false);
    releaseGo->SetActive(false);
    for (const Ref<Node>& parent :
         {coverParent, bannerParent, shortBannerParent, miniBannerParent, megaCoverParent, miniCoverParent})
        if (const Ref<Node> block = parent->Parent() ? parent->Parent()->Parent() : Ref<Node>())
            block->SetActive(false);
    OwnNode().SetName(EnumName(moudleConfig->GetMoudleType()));
    // The height is read before the bar may be taken away, and ResizeLater adds it to the row;
    // without a title it becomes 0.
    if (topRect) topRectHeight = topRect->Size().y;
    // A row without a title, as the banner's, gives the bar's room to its entries.
    m_hasTitle = !moudleConfig->GetTitle().empty();
    if (!m_hasTitle && topRect) {
        topRect->SetActive(false);
        animTransform->SetOffsetMax({animTransform->OffsetMax().x, 0});
        topRectHeight = 0;
    }
    isInit = true;
}

void CommonMoudle::RefreshTitle() {
    std::string title;
    const auto& block = Model().newRecommend292;
    const auto& guide = UserData().m_userGuild;
    // The personal title needs the matching block version, its newbie flag and exactly one chosen
    // id. An id of 7 looks up "^text_guild_7" and puts the result into the sentence. When either
    // text is missing, the configured title is used.
    if (moudleConfig->GetMoudleName() == MoudleName::RecommendedForYou && block && block->v == RecommendedVersion &&
        block->RFY_Newbie == 1 && guide && guide->si && guide->si->Count() == 1) {
        const auto& texts = *Config::Get()->mul_language;
        const std::string choice = texts.TryGetTextValue(Format("^text_guild_{0}", (*guide->si)[0]));
        if (!choice.empty()) title = texts.TryGetTextValue("^text_lobby_newbie1", {choice});
    }
    if (title.empty()) title = moudleConfig->GetTitle();
    titleText->SetLiteralText(title);
    bannerTitleCommon->SetLiteralText(title);
    // A title wider than the bar allows is cut.
    for (const Ref<Label>& label : {titleText, bannerTitleCommon}) {
        // An existing item is reused, so repeated refreshes do not add one after another.
        const Ref<LayoutItem> item = label->GetNode()->Get<LayoutItem>();
        (item ? item : label->GetNode()->Add<LayoutItem>())->SetMaxWidth(MostTitleWidth);
    }
}

bool CommonMoudle::IsMoreShown() const {
    return moreBtnGo->GetNode()->Parent()->IsActiveSelf();
}

void CommonMoudle::RefreshMoreButton() {
    const MoudleName name = moudleConfig->GetMoudleName();
    bool shown;
    const auto& block = Model().newRecommend292;
    // This test comes first so that the recommended block hides the button however many books it
    // has.
    if (name == MoudleName::RecommendedForYou && block && block->v == RecommendedVersion)
        shown = false;
    else if (moudleConfig->IsBookMoudle() && GetExtendIds(false).Count() > moudleConfig->limitShowCount)
        shown = true;
    else
        shown = name == MoudleName::Category || name == MoudleName::ReleaseSchedule;
    // The button's parent is switched, which is also the node IsMoreShown reads.
    moreBtnGo->GetNode()->Parent()->SetActive(shown);
}

void CommonMoudle::ClearEntries() {
    for (const Ref<Node>& entry : m_entries)
        if (entry) entry->Destroy();
    m_entries.clear();
}

void CommonMoudle::BuildEntries() {
    // Old cards go before new ones are cloned, or each refresh would double the row.
    ClearEntries();
    const Style style = StyleOf(moudleConfig->GetMoudleType());
    curBaseBannerParentRect = style.parent;
    // The cards share the list, which stays alive as long as any of them does.
    const auto ids = MakeShared<List<int>>(GetExtendIds(true));
    for (int i = 0; i < ids->Count(); ++i) {
        // Tested inside the loop, so a module with no ids logs nothing even when its style is
        // unknown.
        if (!style.parent || !style.entry) {
            Log::Error(Format("The lobby module {} has no entries of the style {}", moudleConfig->moudleId,
                              EnumName(moudleConfig->GetMoudleType())));
            continue;
        }
        // The index in the list is passed on, not the count of cards made: with ids 5, 8, 9 and 8
        // not enabled, the cards get positions 0 and 2.
        if (IsActOrGiftEnable((*ids)[i])) AddEntry(style, (*ids)[i], i, ids);
    }
}

void CommonMoudle::AddEntry(const Style& style, int id, int position, const Shared<List<int>>& ids) {
    const Ref<Node> entry = style.entry->Clone(style.parent);
    entry->SetActive(true);
    if (const Ref<Node> block = style.parent->Parent() ? style.parent->Parent()->Parent() : Ref<Node>())
        block->SetActive(true);
    // Stored before the checks below, so an entry that is switched off for lack of a card or data
    // is still destroyed by ClearEntries.
    m_entries.push_back(entry);
    const Ref<BaseBanner> card = entry->Get<BaseBanner>();
    if (!card) return entry->SetActive(false);
    const MoudleType type = moudleConfig->GetMoudleType();
    const MoudleName name = moudleConfig->GetMoudleName();
    switch (moudleConfig->GetMoudleFunctionType()) {
        case MoudleFunctionType::Book:
            if (const auto bookCard = card.As<BaseBookBanner>()) bookCard->InitBookInfo(id, type, name, ids);
            break;
        case MoudleFunctionType::SystemActivity:
        case MoudleFunctionType::CustemActivity:
        case MoudleFunctionType::Gift:
            if (type == MoudleType::Banner && moudleConfig->IsGift()) {
                const auto row = card.As<UIActivityGeneralGiftBanner>();
                const auto gift = LogicMgr::Get()->m_GeneralGiftLogic->GetDataGeneralGift(id);
                // A gift whose data is gone leaves a hidden entry and not a blank card.
                if (!row || !gift) return entry->SetActive(false);
                row->InitBanner(gift);
                row->RefreshShow();
                break;
            }
            if (type == MoudleType::Banner) {
                const auto item = card.As<UIActivityItem>();
                const auto logic =
                    LogicMgr::Get()->m_newLobbyLogic->GetActLogic(moudleConfig->GetMoudleFunctionType(), id);
                // An activity without logic is hidden in the same way as a gift without data.
                if (!item || !logic) return entry->SetActive(false);
                item->Init({}, logic);
                item->RefreshShow();
                break;
            }
            // Activities and gifts in any style but Banner are drawn as plain picture cards, like
            // functions.
            [[fallthrough]];
        case MoudleFunctionType::Function:
        case MoudleFunctionType::None:
            card->SetExtraParam(moudleConfig->GetMoudleFunctionType(), id);
            card->SetPorperty(moudleConfig->GetImageName(id), type, name, {});
            card->HideExtra();
            break;
        case MoudleFunctionType::Category:
            // HideExtra is not called here, in line with ResizeLater, which leaves category rows
            // their full height.
            card->SetPorperty(moudleConfig->GetImageName(id), type, name, {});
            card->SetExtraParam(MoudleFunctionType::Category, id);
            break;
    }
    card->SetOpenSource(moudleConfig->moudleId);
    if (name == MoudleName::ReleaseSchedule) card->RefreshFinish();
    // The card logs a show each time it comes into view, once its record is made; a new shelf starts at its start.
    if (!entry->Get<ObjectVisibilityChecker>()) entry->Add<ObjectVisibilityChecker>();
    card->InitBookExposureData(EnumName(EBookLinkPage::UINewLobbyWindow), moudleConfig->moudleId, position);
}

// Lists

List<int> CommonMoudle::GetBookIds(bool limit) const {
    // A count of -1 stands for no limit; OnClickMore passes the same value to get whole lists.
    const int count = limit ? moudleConfig->limitShowCount : -1;
    switch (moudleConfig->GetMoudleName()) {
        case MoudleName::ReleaseSchedule: return Model().GetScheduleIds(count);
        case MoudleName::RecommendedForYou: return Model().GetRecommand(count);
        case MoudleName::TicketFree: return Model().GetTicketFree(count);
        // Categories take no count, so the limit has no effect on them.
        case MoudleName::Category: return Model().GetFunctions(*moudleConfig);
        case MoudleName::Custom: return Model().GetCustomMoudleBooks(moudleConfig->moudleId, count);
        default: return {};
    }
}

List<int> CommonMoudle::GetExtendIds(bool limit) const {
    // The limit matters to book modules alone; the others always return all their configured ids.
    return moudleConfig->IsBookMoudle() ? GetBookIds(limit) : moudleConfig->GetMoudleExtendIds();
}

bool CommonMoudle::IsActOrGiftEnable(int id) const {
    if (!moudleConfig) return false;
    // Activities and gifts need a live banner in the model. The remaining kinds, books among them,
    // are always enabled.
    if (moudleConfig->IsSystemActivity()) return Model().HasBanner(EFuncType::SystemActivity, id);
    if (moudleConfig->IsCustomActivity()) return Model().HasBanner(EFuncType::CustomActivity, id);
    if (moudleConfig->IsGift()) return Model().HasBanner(EFuncType::GeneralGift, id);
    return true;
}

Ref<ActivityLogic> CommonMoudle::GetActLogic(MoudleFunctionType type, int id) const {
    return Model().GetActLogic(type, id);
}

void CommonMoudle::RefreshTime() {
    if (!moudleConfig) return;
    // An empty day list means that no countdown is shown on any day.
    const bool today =
        !moudleConfig->showDay.empty() && moudleConfig->showDay.Contains(ConfigLobbyMoudle::TodayOfWeek());
    timeFreeGo->SetActive(today);
    if (!today) return;
    // On a listed day the title moves to titleText, and bannerTitleCommon goes off so that it does
    // not appear twice.
    titleText->SetActive(true);
    bannerTitleCommon->SetActive(false);
    timeText->SetLiteralText(Model().GetTikcetFreeRemainTimeStr());
}

void CommonMoudle::OnClickMore() {
    const std::string title = moudleConfig->GetTitle();
    List<int> books;
    switch (moudleConfig->GetMoudleName()) {
        case MoudleName::ReleaseSchedule: UI::Get()->GetWindow<UIUpdateWindow>()->ShowWindow(title); break;
        case MoudleName::RecommendedForYou: books = Model().GetRecommand(-1); break;
        case MoudleName::TicketFree: books = Model().GetTicketFree(-1); break;
        // Returns at once, so this path skips both the shelf and the DisableTopBanenr call at the
        // end.
        case MoudleName::Category: UINewBookCaseWindow::OpenCategories(); return;
        case MoudleName::Custom: books = Model().GetCustomMoudleBooks(moudleConfig->moudleId, -1); break;
        default: Model().DisableTopBanenr(); return;
    }
    // The release schedule opens its own window and leaves the list empty, so it is exempt from
    // this check and gets no shelf. For the others, no books means the tap does nothing.
    if (moudleConfig->GetMoudleName() != MoudleName::ReleaseSchedule && books.empty()) return;
    if (moudleConfig->GetMoudleName() != MoudleName::ReleaseSchedule) ShowBookShelf(*moudleConfig, books);
    Model().DisableTopBanenr();
}

// Motion and size

void CommonMoudle::ShowAnim() {
    if (!animTransform) return;
    // The row starts one screen width to the right, keeps its height on the page, and slides back
    // to 0.
    animTransform->SetAnchoredPosition({UI::SCREEN_WIDTH, animTransform->AnchoredPosition().y});
    if (curBaseBannerParentRect && curBaseBannerParentRect->Parent())
        if (const auto view = curBaseBannerParentRect->Parent()->Get<ScrollView>()) view->SetHorizontalPosition(0);
    // A slide still running from an earlier refresh would pull at the same position, so it is
    // ended before the new one starts.
    Tweens::Kill(animTransform);
    Tweens::SlideX(animTransform, 0, animTime).Ease(EEase::OutExpo);
}

Routine CommonMoudle::ShowAnimLater() {
    // One frame passes first, after the entries were cloned and the row was hidden in Refresh.
    co_await NextFrame();
    ShowAnim();
}

void CommonMoudle::ResizeContent() {
    StartRoutine(ResizeLater());
}

Routine CommonMoudle::ResizeLater() {
    co_await Seconds(ResizeDelay);
    // The parent is empty when the module's style is unknown, and then there is nothing to
    // measure.
    if (!curBaseBannerParentRect) co_return;
    // Forces the layout now, so that the size read next already counts the new cards.
    Layout::RebuildNow(curBaseBannerParentRect);
    // A bar of 80 and entries of 300 give 80 + 300 + 28 = 408. A short row of functions loses
    // another 100 and ends at 308.
    float height = topRectHeight + curBaseBannerParentRect->Size().y + BottomPadding;
    // Function cards drop their texts and shrink; category cards keep the genre beneath the picture.
    if (moudleConfig->GetMoudleType() == MoudleType::ShortBanner && !moudleConfig->IsBookMoudle() &&
        moudleConfig->GetMoudleFunctionType() != MoudleFunctionType::Category)
        height -= ShortFunctionRowTrim;
    selfRect->SetSize({selfRect->Size().x, height});
    if (moudleConfig->IsBookMoudle() && moudleConfig->GetMoudleType() == MoudleType::Banner)
        if (const auto row = bannerParent->Get<Row>()) {
            // Only the left inset changes; the other sides keep what the row already had.
            Insets padding = row->Padding();
            padding.left = BookBannerLeftPadding;
            row->SetPadding(padding);
        }
}

void CommonMoudle::OnFrame() {
    BaseMoudle::OnFrame();
    // The base class switches the bar on again when the row comes near the screen, so a row
    // without a title has to hide it after that call.
    if (!m_hasTitle && topRect) topRect->SetActive(false);
    // The countdown and the day it shows on change with the second.
    if (const int now = UtilTime::GetServerTime(); now != m_timeShownAt) {
        m_timeShownAt = now;
        RefreshTime();
    }
    // Activity and gift cards are updated once in 60 frames, counted by this row. The loop passes
    // over entries that are gone or that carry neither component, such as book cards.
    if (++m_activityFrames < ActivityRefreshFrames) return;
    m_activityFrames = 0;
    for (const Ref<Node>& entry : m_entries)
        if (const auto item = entry ? entry->Get<UIActivityItem>() : Ref<UIActivityItem>())
            item->UpdateShow();
        else if (const auto gift =
                     entry ? entry->Get<UIActivityGeneralGiftBanner>() : Ref<UIActivityGeneralGiftBanner>())
            gift->UpdateShow();
}

} // namespace Zandrel
