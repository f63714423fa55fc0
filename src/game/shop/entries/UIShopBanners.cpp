/*
 * Draws a shop page's strip of general gifts and keeps each banner current. RefreshShow binds the
 * available gifts to banners by position, and UpdateShow passes the owner's tick on to the banners
 * that show. A banner whose gift has expired hides itself and calls RefreshShow on its strip, so
 * control can return to the strip in the middle of its own loop. Pictures arrive through callbacks
 * that check the path, as a banner may have been bound to another gift by then. Purchases go
 * through GeneralGiftLogic and end in PayCallBack.
 */
#include "game/shop/entries/UIShopBanners.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"
#include "game/shop/entries/UIShopOfferItems.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr int FilePriority = 255;
constexpr int ExpiryDays = 1;
constexpr int TwoLineEntries = 2;

// Null while the logic manager or its gift logic is absent. The strip then counts as having no
// gifts, and a tap does nothing.
GeneralGiftLogic* Logic() {
    const auto logics = LogicMgr::Get();
    return logics && logics->m_GeneralGiftLogic ? &*logics->m_GeneralGiftLogic : nullptr;
}

} // namespace

REGISTER_COMPONENT(UIShopBanners)
REGISTER_COMPONENT(UIShopGeneralGiftBanner)

// The strip

void UIShopBanners::RefreshShow() {
    GetNode()->SetActive(true);
    const List<Shared<DataGeneralGift>> gifts =
        Logic() ? Logic()->GetAvalaibleGeneralGifts() : List<Shared<DataGeneralGift>>{};
    if (gifts.empty()) {
        // The banners are hidden along with the strip, so ShownCount gives 0 after an empty
        // refresh.
        for (const Ref<UIShopGeneralGiftBanner>& banner : m_items)
            if (banner) banner->GetNode()->SetActive(false);
        GetNode()->SetActive(false);
        return;
    }
    for (int i = 0; i < gifts.Count(); ++i) {
        // Slot i always belongs to gift i. A slot whose banner is gone is refilled in place, and
        // one past the end is appended: with two banners and three gifts, only the third is
        // cloned.
        if (!m_items.HasIndex(i) || !m_items[i]) {
            const Ref<Node> made = prefUIShopGeneralGiftBanner->Clone(bannersContent);
            const Ref<UIShopGeneralGiftBanner> banner = made->Get<UIShopGeneralGiftBanner>();
            if (m_items.HasIndex(i))
                m_items[i] = banner;
            else
                m_items.push_back(banner);
        }
        // Turned on before InitBanner, whose last step can hide the banner again if its gift has
        // run out.
        m_items[i]->GetNode()->SetActive(true);
        m_items[i]->InitBanner(gifts[i], Ref<UIShopBanners>(this));
    }
    for (int i = gifts.Count(); i < m_items.Count(); ++i)
        if (m_items[i]) m_items[i]->GetNode()->SetActive(false);
    // The heights below depend on which banners now show, so the layout is rebuilt before the size
    // is read. A content height of 400 gives 588 for imgBottom and 693 for objBanners.
    Layout::RebuildNow(bannersContent);
    const float height = bannersContent->Size().y;
    imgBottom->SetHeight(height + BottomExtra);
    objBanners->SetHeight(height + BannersExtra);
}

void UIShopBanners::UpdateShow() {
    // A banner's step may rebuild the strip; walk a copy.
    const List<Ref<UIShopGeneralGiftBanner>> banners = m_items;
    // Hidden banners keep their last gift. Without the active check, an expired one would have the
    // strip rebuilt at every tick.
    for (const Ref<UIShopGeneralGiftBanner>& banner : banners)
        if (banner && banner->GetNode()->IsActiveSelf()) banner->UpdateShow();
}

// Only ever hides; RefreshShow is what turns the strip on again.
void UIShopBanners::CheckActive() {
    if (ShownCount() == 0) GetNode()->SetActive(false);
}

int UIShopBanners::ShownCount() const {
    int shown = 0;
    for (const Ref<UIShopGeneralGiftBanner>& banner : m_items)
        if (banner && banner->GetNode()->IsActiveSelf()) ++shown;
    return shown;
}

// One banner

void UIShopGeneralGiftBanner::OnCreated() {
    Component::OnCreated();
    btnBanner->Get<Button>()->onClick.Add(this, &UIShopGeneralGiftBanner::OnClickItem);
}

void UIShopGeneralGiftBanner::InitBanner(Shared<DataGeneralGift> dataGeneralGift, Ref<UIShopBanners> uiShopBanners) {
    mDataGeneralGift = std::move(dataGeneralGift);
    mUIShopBanners = std::move(uiShopBanners);
    const DataGeneralGift& gift = *mDataGeneralGift;
    txtTitle->SetLiteralText(gift.title);
    txtOffRate->SetLiteralText(Format("+{0}%", gift.offRate));
    const Shared<ConfigInfull> row = Config::Get()->infull_config->GetInfullConfigById(gift.payId);
    txtCost->SetLiteralText(row ? row->GetShowPrice(false) : "");
    // The struck price needs both a config row, which formats it, and an original price above 0.
    const bool discounted = row && gift.originPrice > Decimal(0);
    txtOrigin->GetNode()->SetActive(discounted);
    if (discounted) txtOrigin->SetMarkup(UtilUI::StruckPrice(row->GetShowPrice(gift.originPrice)));

    // A theme or role that would lead out of the lobby's folder counts as missing: the template's own ground stays.
    if (const Ref<FileSystemMgr> files = FileSystemMgr::Get()) {
        if (!gift.bg.empty() && ResourceHelpers::IsSafeName(gift.bg))
            files->LoadFileFromLobby(gift.GetBannerPath(), {this, &UIShopGeneralGiftBanner::LoadBannerCallBack},
                                     FilePriority);
        // A reused banner may still show the last gift's figure. It is hidden before the request,
        // because LoadRoleCallBack turns it on again when the picture arrives.
        imgRole->GetNode()->SetActive(false);
        if (!gift.role.empty() && ResourceHelpers::IsSafeName(gift.role))
            files->LoadFileFromLobby(gift.GetRolePath(), {this, &UIShopGeneralGiftBanner::LoadRoleCallBack},
                                     FilePriority);
    }
    txtExpireTime->GetNode()->SetActive(gift.expireTime > 0);
    // Forgetting the last text makes UpdateShow write the label for the new gift.
    m_shownExpiry.clear();
    RefreshRewards();
    // Fills in the time left at once instead of at the next tick. It stays last, since it may
    // rebuild the strip and bind this banner to another gift.
    UpdateShow();
}

void UIShopGeneralGiftBanner::RefreshRewards() {
    const DataGeneralGift& gift = *mDataGeneralGift;
    // Empty entries are dropped before counting, so slots and line count follow the real ones. An
    // entry's second number goes to its slot: 7 and 20 pass on 20, a lone 7 passes on 0.
    const List<List<int>> entries =
        UtilString::SplitStrToIntArr2(gift.reward).Filter([](const auto& e) { return !e.empty(); });
    const List<std::string> icons = gift.GetPropIcon(0);
    // Runs over the slots, not the entries: spare slots are hidden, and entries beyond the last
    // slot are not drawn.
    for (int i = 0; i < items.Count(); ++i) {
        const bool shown = entries.HasIndex(i);
        items[i]->GetNode()->SetActive(shown);
        if (shown)
            items[i]->RefreshShow(icons.HasIndex(i) ? icons[i] : std::string(),
                                  entries[i].HasIndex(1) ? entries[i][1] : 0);
    }
    // Three entries bring in the second line, move the rows to 14.8 and make the panel 151 high.
    // Two keep one line, the stored position and a height of 109.
    const bool twoLines = entries.Count() > TwoLineEntries;
    line2->SetActive(twoLines);
    lines->SetAnchoredPosition({lines->AnchoredPosition().x, twoLines ? TwoLinePos : m_fOneLinePos});
    imgBantou->SetHeight(twoLines ? TwoLineHeight : OneLineHeight);
}

void UIShopGeneralGiftBanner::LoadBannerCallBack(const std::string& path) {
    // A late answer for a gift this banner no longer shows.
    if (!mDataGeneralGift || path != mDataGeneralGift->GetBannerPath()) return;
    // Drawn at half size and stretched over the banner: a soft ground needs no more pixels.
    if (const Shared<Sprite> sprite = ResLoader::LoadSprite(path)) imgBanner->SetSprite(sprite);
}

void UIShopGeneralGiftBanner::LoadRoleCallBack(const std::string& path) {
    if (!mDataGeneralGift || path != mDataGeneralGift->GetRolePath()) return;
    const Shared<Sprite> sprite = ResLoader::LoadSprite(path);
    // A picture that cannot be loaded leaves the figure hidden, as InitBanner set it.
    if (!sprite) return;
    imgRole->SetSprite(sprite);
    imgRole->GetNode()->SetActive(true);
}

void UIShopGeneralGiftBanner::UpdateShow() {
    if (!mDataGeneralGift || mDataGeneralGift->expireTime <= 0) return;
    const int end = mDataGeneralGift->expireTime;
    // Laid out again only when the text changes.
    std::string text = Concat(Text("^text_diamond_expires_in"), " ",
                              UtilString::GetRemainTimeStr(end, ExpiryDays, EMulTextType::FirstUpper));
    if (text != m_shownExpiry) txtExpireTime->SetLiteralText(m_shownExpiry = std::move(text));
    // A gift ending at 1000 still shows when the server time is 1000 and goes at 1001.
    if (end >= UtilTime::GetServerTime()) return;
    GetNode()->SetActive(false);
    // The rebuild may give this banner a new gift and show it again, so nothing that concerns the
    // old gift may follow.
    if (mUIShopBanners) mUIShopBanners->RefreshShow();
}

void UIShopGeneralGiftBanner::OnClickItem() {
    if (!mDataGeneralGift || !Logic()) return;
    Logic()->PayShopGift(mDataGeneralGift, {this, &UIShopGeneralGiftBanner::PayCallBack});
}

void UIShopGeneralGiftBanner::PayCallBack(int success) {
    if (success != 1 || !mDataGeneralGift) return;
    // A gift that can be bought again keeps its banner after a successful payment.
    if (!mDataGeneralGift->CanBuy()) GetNode()->SetActive(false);
}

} // namespace Zandrel
