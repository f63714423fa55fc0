/*
 * Draws one general gift as a row of the activity centre. InitBanner stores the gift, RefreshShow
 * lays out its texts, prices and rewards over default pictures, and the load callbacks swap in the
 * gift's own pictures when their files arrive. UpdateShow then keeps visibility, purchases and
 * remaining time current. The centre's ordering questions are answered partly from the gift and
 * partly from the banner record looked up by gift id. Until InitBanner has supplied a gift,
 * RefreshShow does nothing and the row counts as hidden.
 */
#include "game/activities/centre/UIActivityGeneralGiftBanner.h"

#include <algorithm>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/EPopUpType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"
#include "game/shop/entries/UIShopOfferItems.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/UIGeneralGiftDetailWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr int FilePriority = 255;
constexpr int ExpiryDays = 1;
// The most entries that fit on one line; a third one opens the second line.
constexpr int TwoLineEntries = 2;
// The reward area hugs what it holds: one entry is centred under its icon, more start at the area's left and reach
// past the widest count on the right-hand side.
constexpr float OneRewardX = -30, OneRewardRoom = 160;
constexpr float RewardsX = -275, RewardsRoom = 414;

// Looks the record up afresh at each call, so no row holds on to the pointer. Null when there is
// no banner for the gift, which the callers turn into 0.
const ActivityBanner* BannerOf(int giftId) {
    return DataCenter::Get()->m_dataCenterActivity->GetActivityBannerDataByFuncType(EFuncType::GeneralGift, giftId);
}

} // namespace

REGISTER_COMPONENT(UIActivityGeneralGiftBanner)

void UIActivityGeneralGiftBanner::OnCreated() {
    BaseBanner::OnCreated();
    // Attached here and not in InitBanner, so that giving the row another gift does not add a
    // second handler.
    content->GetOrAdd<Button>()->onClick.Add(this, &UIActivityGeneralGiftBanner::OnClickItem);
}

// Stores the gift and hides the previous picture; the texts and rewards stay as they were until
// RefreshShow runs.
void UIActivityGeneralGiftBanner::InitBanner(Shared<DataGeneralGift> dataGeneralGift) {
    mDataGeneralGift = std::move(dataGeneralGift);
    imgBanner->GetNode()->SetActive(false);
}

void UIActivityGeneralGiftBanner::RefreshShow() {
    if (!mDataGeneralGift) return;
    const DataGeneralGift& gift = *mDataGeneralGift;
    txtTitle->SetLiteralText(gift.title);
    txtOffRate->SetLiteralText(Format("+{0}%", gift.offRate));
    // Relies on the null check above, as RefreshRewards does: both dereference the gift without a
    // test of their own.
    RefreshCost();
    const Shared<ConfigInfull> row = Config::Get()->infull_config->GetInfullConfigById(gift.payId);
    // The struck-out price needs both a top-up row, which formats it, and an original price above
    // zero; otherwise its label is hidden.
    const bool discounted = row && gift.originPrice > Decimal(0);
    txtOrigin->GetNode()->SetActive(discounted);
    if (discounted) txtOrigin->SetMarkup(UtilUI::StruckPrice(row->GetShowPrice(gift.originPrice)));

    // The defaults go up before the files are requested, so that an answer, however soon it comes,
    // is not covered again. They also remain when a name is empty or a texture fails to load.
    objDefualtBanner->SetActive(true);
    imgRoleDefault->SetActive(true);
    imgBanner->GetNode()->SetActive(false);
    imgRole->GetNode()->SetActive(false);
    // A theme or role that would lead out of the lobby's folder counts as missing: the default pictures stay.
    if (const Ref<FileSystemMgr> files = FileSystemMgr::Get()) {
        if (!gift.bg.empty() && ResourceHelpers::IsSafeName(gift.bg))
            files->LoadFileFromLobby(gift.GetBannerPath(), {this, &UIActivityGeneralGiftBanner::LoadBannerCallBack},
                                     FilePriority);
        if (!gift.role.empty() && ResourceHelpers::IsSafeName(gift.role))
            files->LoadFileFromLobby(gift.GetRolePath(), {this, &UIActivityGeneralGiftBanner::LoadRoleCallBack},
                                     FilePriority);
    }

    const bool expires = gift.expireTime >= 1;
    txtExpireTime->GetNode()->SetActive(expires);
    // Forgetting the last text makes the next UpdateShow write the label again, even if the new
    // gift's remaining time reads the same.
    m_shownExpiry.clear();
    // Moves only the height: y is 125 when an expiry time is shown and 95 when there is none.
    panelCost->SetAnchoredPosition({panelCost->AnchoredPosition().x, expires ? m_fCostCurrentPos : m_fCostOriginPos});
    RefreshRewards();
}

// Without a limit the row says it is for everyone; with one, how many of it have been bought.
void UIActivityGeneralGiftBanner::RefreshCost() {
    const DataGeneralGift& gift = *mDataGeneralGift;
    if (gift.limitTimes < 1)
        txtCost->SetText("^new_vip_guild_tip4");
    else
        txtCost->SetLiteralText(Format("{0}/{1}", gift.buyCount, gift.limitTimes));
}

// Fills the fixed reward slots from the gift's entries and hides the slots left over; entries
// beyond the last slot are not drawn. The width is fitted last, because it depends on which slots
// are active and on their counts.
void UIActivityGeneralGiftBanner::RefreshRewards() {
    const DataGeneralGift& gift = *mDataGeneralGift;
    const List<List<int>> entries =
        UtilString::SplitStrToIntArr2(gift.reward).Filter([](const auto& e) { return !e.empty(); });
    const List<std::string> icons = gift.GetPropIcon(0);
    for (int i = 0; i < items.Count(); ++i) {
        const bool has = entries.HasIndex(i);
        items[i]->GetNode()->SetActive(has);
        if (!has) continue;
        // The second number of an entry is its count: {7, 50} shows 50, while {7} alone shows 0. A
        // missing icon is passed as an empty string.
        items[i]->RefreshShow(icons.HasIndex(i) ? icons[i] : std::string(), entries[i].HasIndex(1) ? entries[i][1] : 0);
    }
    // Three entries give two lines, with the lines at y 40 and the area 190 high; two entries give
    // y 0 and height 109.
    const bool twoLines = entries.Count() > TwoLineEntries;
    line2->SetActive(twoLines);
    lines->SetAnchoredPosition({lines->AnchoredPosition().x, twoLines ? m_fTwoLinePos : m_fOneLinePos});
    imgBottom->SetHeight(twoLines ? m_fTwoLineHeight : m_fOneLineHeight);
    Layout::RebuildNow(imgBottom);
    FitRewardWidth();
}

// Sizes the reward area by the slots that are active. The pivot is set along with the position
// because x means the area's centre for a single entry and its left edge otherwise.
void UIActivityGeneralGiftBanner::FitRewardWidth() {
    const auto shown = [this](int slot) { return items.HasIndex(slot) && items[slot]->GetNode()->IsActiveSelf(); };
    // A hidden or absent slot measures 0, so a count left in it from an earlier gift cannot widen
    // the area.
    const auto countWidth = [&](int slot) { return shown(slot) ? items[slot]->txtCount->PreferredWidth() : 0.f; };
    int active = 0;
    for (int i = 0; i < items.Count(); ++i) active += shown(i);
    const Vec2 at = imgBottom->AnchoredPosition();
    if (active == 1) {
        imgBottom->SetPivot({0.5f, imgBottom->Pivot().y});
        imgBottom->SetAnchoredPosition({OneRewardX, at.y});
        imgBottom->SetWidth(countWidth(0) + OneRewardRoom);
        return;
    }
    imgBottom->SetPivot({0, imgBottom->Pivot().y});
    imgBottom->SetAnchoredPosition({RewardsX, at.y});
    // Slots 1 and 3 end the two lines, so the wider of their counts sets the width. With three
    // entries slot 3 is hidden and measures 0; if the count in slot 1 is 60 wide, the area becomes
    // 60 + 414 = 474.
    const float widest = active == 2 ? countWidth(1) : std::max(countWidth(1), countWidth(3));
    imgBottom->SetWidth(widest + RewardsRoom);
}

// Compares the answer's path with the current gift's, since the row may have been given another
// gift while the file was loading. The default banner is hidden only once a texture is in place.
void UIActivityGeneralGiftBanner::LoadBannerCallBack(const std::string& path) {
    // A late answer for a gift this row no longer shows.
    if (!mDataGeneralGift || path != mDataGeneralGift->GetBannerPath()) return;
    const Shared<Texture> texture = ResLoader::LoadTexture(path);
    if (!texture) return;
    // Covers the row, whatever the picture's own size.
    imgBanner->SetTexture(texture);
    imgBanner->GetNode()->SetActive(true);
    objDefualtBanner->SetActive(false);
}

// Works like LoadBannerCallBack but on its own, so one picture can be the gift's while the other
// is still the default.
void UIActivityGeneralGiftBanner::LoadRoleCallBack(const std::string& path) {
    if (!mDataGeneralGift || path != mDataGeneralGift->GetRolePath()) return;
    const Shared<Texture> texture = ResLoader::LoadTexture(path);
    if (!texture) return;
    imgRole->SetTexture(texture);
    imgRole->GetNode()->SetActive(true);
    imgRoleDefault->SetActive(false);
}

void UIActivityGeneralGiftBanner::UpdateShow() {
    // False without a gift, which is why the lines after the early return may dereference it.
    const bool shown = IsShow();
    GetNode()->SetActive(shown);
    if (!shown || mDataGeneralGift->expireTime == 0) return;
    if (mDataGeneralGift->limitTimes > 0) RefreshCost();
    const int end = mDataGeneralGift->expireTime;
    // Laid out again only when the text changes.
    std::string text = Concat(Text("^text_diamond_expires_in"), " ",
                              UtilString::GetRemainTimeStr(end, ExpiryDays, EMulTextType::FirstUpper));
    if (text != m_shownExpiry) txtExpireTime->SetLiteralText(m_shownExpiry = std::move(text));
    // The comparison is strict: a gift ending at 1000 is still shown at 1000 and hidden at 1001,
    // whatever IsValid() said above.
    if (end < UtilTime::GetServerTime()) GetNode()->SetActive(false);
}

void UIActivityGeneralGiftBanner::OnClickItem() {
    if (!mDataGeneralGift) return;
    UI::Get()->GetWindow<UIGeneralGiftDetailWindow>()->ShowWindow(mDataGeneralGift, EPopUpType::Activity, {});
}

// An expiry time of 0 stands for a gift without an end, here as in GetEndTime.
bool UIActivityGeneralGiftBanner::IsLimit() {
    return mDataGeneralGift && mDataGeneralGift->expireTime > 0;
}

int UIActivityGeneralGiftBanner::GetEndTime() {
    return mDataGeneralGift ? mDataGeneralGift->expireTime : 0;
}

// The place comes from the banner record, not from the gift; without a record the row sorts as 0.
int UIActivityGeneralGiftBanner::GetSortId() {
    const ActivityBanner* banner = mDataGeneralGift ? BannerOf(mDataGeneralGift->giftId) : nullptr;
    return banner ? banner->sort : 0;
}

int UIActivityGeneralGiftBanner::GetActivityId() {
    return mDataGeneralGift ? mDataGeneralGift->giftId : 0;
}

int UIActivityGeneralGiftBanner::GetFuncType() {
    const ActivityBanner* banner = mDataGeneralGift ? BannerOf(mDataGeneralGift->giftId) : nullptr;
    return banner ? banner->funcType : 0;
}

int UIActivityGeneralGiftBanner::GetFuncId() {
    const ActivityBanner* banner = mDataGeneralGift ? BannerOf(mDataGeneralGift->giftId) : nullptr;
    return banner ? banner->funcId : 0;
}

int UIActivityGeneralGiftBanner::GetModuleType() {
    const ActivityBanner* banner = mDataGeneralGift ? BannerOf(mDataGeneralGift->giftId) : nullptr;
    return banner ? banner->moduleType : 0;
}

void UIActivityGeneralGiftBanner::ReOrder(int index) {
    GetNode()->SetSiblingIndex(index);
}

Ref<Node> UIActivityGeneralGiftBanner::GetContent() {
    return content;
}

bool UIActivityGeneralGiftBanner::IsShow() {
    return mDataGeneralGift && mDataGeneralGift->IsValid();
}

} // namespace Zandrel
