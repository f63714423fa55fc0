/*
 * Shows a queue of gifts one after another in a single window, each with its art, rewards, prices
 * and time left, and opens each with a set of staggered tweens. `Hide` is the step between gifts:
 * it goes on to the next one and closes the window only when the queue is empty, whether a tap, an
 * expiry or a purchase called for it. Filling comes before animating, because it settles the
 * layout and the resting places that the tweens return to. Art files and purchases answer later,
 * so their callbacks first check that the gift they were meant for is still shown.
 */
#include "game/shop/general/UIGeneralGiftDetailWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "game/activities/EPopUpType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/events/CountedText.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int FilePriority = 255;
constexpr int ExpiryDays = 1;
constexpr std::string_view LoadingBackground = "gift_pack_loading_bg";
// The bubble's placement beside its arrow.
constexpr float ArrowRaise = 60.4f, BackgroundRaise = 12.2f, TextRaise = 42.2f, BackgroundPadding = 58;
constexpr float BubbleSeconds = 3;
// The opening, in seconds.
constexpr float ContentGrow = 0.166f, ContentSettle = 0.1f, TitleDelay = 0.033f, TitleTime = 0.3f, TitleDrop = 255;
constexpr float CellDelay = 0.166f, CellStep = 0.033f, CellTime = 0.233f, CellDrop = 87;
constexpr float PayDelay = 0.266f, PayTime = 0.234f;
constexpr float ExpireDelay = 0.433f, ExpireTime = 0.227f, CloseDelay = 0.166f, CloseTime = 0.1f;
// The discount flashes half-bright and large, then settles.
constexpr float OffDelay = 0.733f, OffFlashTime = 0.067f, OffSettleTime = 0.066f, OffFlash = 1.2f, OffFrom = 0.8f;

/// The effect slot of each art theme, and the start colour of its particles; other themes take slot 0 as it stands.
constexpr std::pair<std::string_view, int> EFFECT_INDEX[]{{"blue", 0}, {"red", 1}, {"orange", 1}};
// Red and orange share slot 1, so it is this colour that tells them apart; blue has none and keeps
// the particles as they are.
const std::pair<std::string_view, Color> EFFECT_COLOR[]{{"red", Color::FromBytes(255, 0, 40, 255)},
                                                        {"orange", Color::FromBytes(255, 84, 0, 255)}};
// The pre-discount price shows, swells, then floats up small and faint as the price takes its place.
constexpr float OriginFadeDelay = 0.3f, OriginFadeTime = 0.2f, OriginWait = 0.6f, OriginSwellTime = 0.233f;
constexpr float OriginSwell = 1.06f, OriginRise = 80, OriginRiseTime = 0.3f, OriginShrink = 0.58f, OriginFaint = 0.4f;
constexpr float PriceDelay = 1.033f, PriceFadeTime = 0.066f;

GeneralGiftLogic& Logic() {
    return *LogicMgr::Get()->m_GeneralGiftLogic;
}

} // namespace

REGISTER_COMPONENT(UIGeneralGiftBubble)
REGISTER_COMPONENT(UIGeneralGiftItem)
REGISTER_COMPONENT(UIGeneralGiftDetailWindow)

// The bubble

void UIGeneralGiftBubble::OnCreated() {
    button->onClick.Add(this, &UIGeneralGiftBubble::OnClickPanel);
    fixScale->SetActive(false);
}

void UIGeneralGiftBubble::ShowBubble(const List<int>& entry, Vec3 position, bool left) {
    // An entry without an id or a description changes nothing: a bubble already open stays, and
    // its timer runs on.
    if (entry.empty()) return;
    std::string description = DataCenterProp::GetPropDes(entry[0]);
    if (description.empty()) return;
    if (entry.HasIndex(2) && entry[2] > 0)
        description += Concat("\n\n", CountedText("^text_prop_des_limit", entry[2], {entry[2]}));
    txtDesc->SetLiteralText(description);
    // The arrow is placed in world space first, since the background and the text are then set off
    // from its anchored position.
    arrow->SetPosition(position);
    arrow->SetAnchoredPosition(arrow->AnchoredPosition() + Vec2{0, ArrowRaise});
    const float offset = left ? offsetLeft : offsetRight;
    bg->SetAnchoredPosition(arrow->AnchoredPosition() + Vec2{offset, BackgroundRaise});
    // The height follows the text, which must therefore be set by now: a preferred height of 100
    // gives 158.
    bg->SetSizeDelta({bg->SizeDelta().x, txtDesc->PreferredHeight() + BackgroundPadding});
    txtDesc->GetNode()->SetAnchoredPosition(arrow->AnchoredPosition() + Vec2{offset, TextRaise});
    OwnNode().SetActive(true);
    button->OwnNode().SetActive(true);
    fixScale->SetActive(true);
    // The old timer would cut the new bubble short: after a second tap at 2 s it would close 1 s
    // later instead of 3.
    m_autoHide.Cancel();
    m_autoHide = Delay::After(BubbleSeconds, {this, &UIGeneralGiftBubble::HideBubble});
}

void UIGeneralGiftBubble::HideBubble() {
    m_autoHide.Cancel();
    // The button catches the tap that closes the bubble, so it has to go with it, or it would stay
    // in place with nothing to close.
    button->OwnNode().SetActive(false);
    fixScale->SetActive(false);
}

bool UIGeneralGiftBubble::IsShow() const {
    return fixScale->IsActiveSelf();
}

void UIGeneralGiftBubble::OnClickPanel() {
    HideBubble();
}

// A reward cell

void UIGeneralGiftItem::OnCreated() {
    bottomGroup = bottom->GetOrAdd<Group>();
    btnDetail->onClick.Add(this, &UIGeneralGiftItem::OnClickDetail);
}

void UIGeneralGiftItem::RefreshShow(int index, const std::string& iconName, const List<int>& entry,
                                    const Ref<UIGeneralGiftDetailWindow>& window) {
    // Kept for later: the index sets the delay of the slide and the side of the bubble, and the
    // entry is what the bubble describes.
    m_index = index;
    m_entry = entry;
    m_window = window;
    // A table's icon name that would leave its folder counts as missing: the prop's own picture shows.
    if (!iconName.empty() && ResourceHelpers::IsSafeName(iconName))
        propIcon->RefreshGeneralGift(iconName);
    else if (!entry.empty())
        propIcon->RefreshShow(entry[0]);
    // An entry with an id alone shows 0.
    txtCount->SetLiteralText(Concat(entry.HasIndex(1) ? entry[1] : 0));
}

void UIGeneralGiftItem::StartAnimation() {
    const Ref<Node> part(&*bottom);
    // The cell's place comes from the grid, which lays out a cell just shown only at the frame's end: the place to
    // slide back to is taken after laying it out now, and after stopping a slide of the gift before.
    Tweens::Kill(part);
    Tweens::Kill(bottomGroup);
    Layout::RebuildNow(Ref<Node>(&OwnNode()));
    m_restingY = bottom->AnchoredPosition().y;
    bottom->SetLocalScale(0.6f);
    // The cell starts 87 below its resting place, small and unseen, and all three are undone by
    // the tweens below.
    bottom->SetAnchoredPosition({bottom->AnchoredPosition().x, *m_restingY - CellDrop});
    bottomGroup->SetAlpha(0);
    // Two cells make a line and start together: cells 0 and 1 after 0.166 s, cells 2 and 3 after
    // 0.199 s.
    const float delay = float(m_index / 2) * CellStep + CellDelay;
    Tweens::Scale(part, 1, CellTime).Delay(delay);
    Tweens::SlideY(part, *m_restingY, CellTime).Delay(delay);
    Tweens::Fade(bottomGroup, 1, CellTime).Delay(delay).OnComplete({this, [this] {
                                                                        // Read again once the cell is at rest, because the
                                                                        // reading below is taken while it is still lowered
                                                                        // and shrunk. That first one serves only a tap made
                                                                        // during the slide.
                                                                        m_anchorPosition = bubbleAnchor->Position();
                                                                    }});
    m_anchorPosition = bubbleAnchor->Position();
}

void UIGeneralGiftItem::OnClickDetail() {
    // Even indexes are the left cells of their line, and this picks the offset that the bubble
    // takes.
    if (m_window) m_window->ShowBubble(m_entry, m_anchorPosition, m_index % 2 == 0);
}

// The window

int UIGeneralGiftDetailWindow::EffectIndex(std::string_view theme) {
    for (const auto& [name, slot] : EFFECT_INDEX)
        if (name == theme) return slot;
    return 0;
}

// No value tells the caller to leave the particles' own colour alone.
std::optional<Color> UIGeneralGiftDetailWindow::EffectColor(std::string_view theme) {
    for (const auto& [name, color] : EFFECT_COLOR)
        if (name == theme) return color;
    return std::nullopt;
}

void UIGeneralGiftDetailWindow::OnCreated() {
    UIWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIGeneralGiftDetailWindow::OnClickBuy);
}

void UIGeneralGiftDetailWindow::ShowWindow(const Shared<DataGeneralGift>& gift, EPopUpType popUpScene,
                                           Action<> hideCallBack) {
    ShowWindow(List<Shared<DataGeneralGift>>{gift}, popUpScene, std::move(hideCallBack));
}

void UIGeneralGiftDetailWindow::ShowWindow(const List<Shared<DataGeneralGift>>& gifts, EPopUpType popUpScene,
                                           Action<> hideCallBack) {
    // Shown before the first gift is filled in, because `ShowNext` animates only a visible window.
    UIWindow::Show();
    mpopUpScene = popUpScene;
    mHideCallBack = std::move(hideCallBack);
    // Empty entries are dropped here, since `RefreshShow` uses the gift without a check.
    mDataGeneralGifts = gifts.Filter([](const auto& gift) { return bool(gift); });
    uiGeneralGiftBubble->HideBubble();
    ShowNext();
}

void UIGeneralGiftDetailWindow::ShowNext() {
    if (mDataGeneralGifts.empty()) return;
    mDataGeneralGift = mDataGeneralGifts.front();
    // Taken off the queue before it is filled in: an expired gift calls `Hide` from within
    // `RefreshShow`, and that would otherwise bring up the same gift again.
    mDataGeneralGifts.RemoveAt(0);
    RefreshShow();
    // Filling it may have moved on already, for a gift that had expired.
    if (IsVisible()) StartAnimation();
}

void UIGeneralGiftDetailWindow::Hide() {
    // With gifts A and B the first call replaces A by B and the window stays open; the second one
    // closes it.
    if (!mDataGeneralGifts.empty()) return ShowNext();
    UIWindow::Hide();
    mDataGeneralGift = nullptr;
    // The member is emptied before the call, so it runs once, and a callback that opens this
    // window again can set a new one without losing it.
    if (const Action<> callback = std::exchange(mHideCallBack, nullptr)) callback();
}

void UIGeneralGiftDetailWindow::HandleEscape() {
    // Escape closes one layer at a time: the bubble first, and the gift only at the next press.
    if (uiGeneralGiftBubble->IsShow()) return uiGeneralGiftBubble->HideBubble();
    OnClickClose();
}

void UIGeneralGiftDetailWindow::OnClickClose() {
    Hide();
}

void UIGeneralGiftDetailWindow::RefreshShow() {
    const DataGeneralGift& gift = *mDataGeneralGift;
    imgBg->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(std::string(LoadingBackground), EAtlasType::Lobby));
    roleMask->SetActive(false);
    defaultRole->SetActive(true);
    // A theme or role that would lead out of the lobby's folder counts as missing.
    const bool ground = ResourceHelpers::IsSafeName(gift.bg);
    const bool role = !gift.role.empty() && ResourceHelpers::IsSafeName(gift.role);
    if (const Ref<FileSystemMgr> files = FileSystemMgr::Get()) {
        if (ground)
            files->LoadFileFromLobby(gift.GetBottomPath(), {this, &UIGeneralGiftDetailWindow::LoadBottomCallBack},
                                     FilePriority);
        if (role)
            files->LoadFileFromLobby(gift.GetRolePath(), {this, &UIGeneralGiftDetailWindow::LoadRoleCallBack},
                                     FilePriority);
    }
    txtTitle->SetLiteralText(gift.title);
    // Each theme colours its title's outline and the foot of its gradient; a theme without them takes black.
    txtTitle->SetOutlineColor(Util::HexToColor(WorldParam(Concat("generalgift_title_outline_", gift.bg), "")));
    txtTitle->SetGradient(Util::HexToColor(WorldParam(Concat("generalgift_title_gradient_", gift.bg), "")));

    // Without a pay row there is no price to show, and the old price is hidden as well, since the
    // same row formats it.
    const Shared<ConfigInfull> row = Config::Get()->infull_config->GetInfullConfigById(gift.payId);
    txtPrice->SetLiteralText(row ? row->GetShowPrice(false) : "");
    const bool discounted = gift.originPrice > Decimal(0) && row;
    txtOriginPrice->GetNode()->Parent()->SetActive(discounted);
    // The price before the discount is struck through, so that it never reads as a second price to pay.
    if (discounted) txtOriginPrice->SetMarkup(UtilUI::StruckPrice(row->GetShowPrice(gift.originPrice)));
    txtOff->SetLiteralText(Format("+{0}%", gift.offRate));

    const int slot = EffectIndex(gift.bg);
    // Just the theme's slot is lit, which also puts out the effect of the gift before.
    for (int i = 0; i < objEffects.Count(); ++i) objEffects[i]->SetActive(i == slot);
    if (const auto color = EffectColor(gift.bg); color && parEffects.HasIndex(slot)) parEffects[slot]->color = *color;
    RefreshRewards();

    txtExpire->GetNode()->SetActive(gift.expireTime > 0);
    // Emptied so that the first text of this gift is written whatever the last one showed.
    m_shownExpiry.clear();
    // This must stay last: for an expired gift it hides, which may replace `mDataGeneralGift` and
    // fill the window for the next one, leaving `gift` stale.
    if (gift.expireTime > 0) UpdateExpireTime();
}

void UIGeneralGiftDetailWindow::RefreshRewards() {
    const DataGeneralGift& gift = *mDataGeneralGift;
    // Empty entries are dropped before counting, since the count picks the layout; icons are
    // paired with what is left, by position.
    const List<List<int>> entries =
        UtilString::SplitStrToIntArr2(gift.reward).Filter([](const auto& e) { return !e.empty(); });
    // Falls back to the first icon row when the gift has only that one.
    const List<std::string> icons = gift.GetPropIcon(1);
    const auto iconAt = [&](int i) { return icons.HasIndex(i) ? icons[i] : std::string(); };
    const Ref<UIGeneralGiftDetailWindow> self(this);
    const bool single = entries.Count() == 1;
    // `StartAnimation` looks at which panel is active to choose the cells it moves, so this has to
    // be settled before it runs.
    oneRewardPanel->SetActive(single);
    mulRewardPanel->SetActive(!single);
    if (single) {
        // The title's resting height depends on the layout; it is only noted here and reached by
        // the slide in `StartAnimation`.
        ani_titleY = m_fOneTitlePos;
        oneGiftItem->RefreshShow(0, iconAt(0), entries[0], self);
        bottomPanel->SetAnchoredPosition({bottomPanel->AnchoredPosition().x, m_fOneGiftPos});
        return;
    }
    ani_titleY = m_fMulTitlePos;
    for (int i = 0; i < generalGiftItems.Count(); ++i) {
        // Cells without an entry are switched off, as they may still show a reward of the gift
        // before. Entries beyond the last cell aren't shown.
        generalGiftItems[i]->OwnNode().SetActive(i < entries.Count());
        if (i < entries.Count()) generalGiftItems[i]->RefreshShow(i, iconAt(i), entries[i], self);
    }
    // Two cells fit on a line, so a third reward opens the second line and moves the bottom panel
    // to its place for two lines.
    const bool twoLines = entries.Count() > 2;
    bottomPanel->SetAnchoredPosition({bottomPanel->AnchoredPosition().x, twoLines ? m_fTwoLinePos : m_fOneLinePos});
    line2->SetActive(twoLines);
}

void UIGeneralGiftDetailWindow::LoadBottomCallBack(const std::string& path) {
    // A late answer for a gift already left behind.
    if (!mDataGeneralGift || path != mDataGeneralGift->GetBottomPath()) return;
    // If the file can't be made into a sprite, the loading background stays.
    if (const Shared<Sprite> sprite = ResLoader::LoadSprite(path)) imgBg->SetSprite(sprite);
}

void UIGeneralGiftDetailWindow::LoadRoleCallBack(const std::string& path) {
    if (!mDataGeneralGift || path != mDataGeneralGift->GetRolePath()) return;
    const Shared<Sprite> sprite = ResLoader::LoadSprite(path);
    // The default figure is swapped out only once there is a sprite, so a failed load never leaves
    // the place empty.
    if (!sprite) return;
    roleMask->SetActive(true);
    defaultRole->SetActive(false);
    imgRole->SetSprite(sprite);
}

void UIGeneralGiftDetailWindow::StartAnimation() {
    const Ref<Node> root(&*content);
    content->SetLocalScale(0);
    // Grows a little past full size in 0.166 s, then settles back to 1 in another 0.1 s.
    Tweens::Scale(root, 1.05f, ContentGrow).OnComplete({this, [root] { Tweens::Scale(root, 1, ContentSettle); }});
    const Ref<Node> title(&*titleGroup);
    const Ref<Group> titleFade = titleGroup->GetOrAdd<Group>();
    // Tweens left from the gift before are stopped before the start values are set, or they would
    // go on writing over them; the groups below do the same.
    Tweens::Kill(title);
    Tweens::Kill(titleFade);
    titleGroup->SetLocalScale(0.75f);
    // Starts 255 below the height chosen by `RefreshRewards` and slides up to it.
    titleGroup->SetAnchoredPosition({titleGroup->AnchoredPosition().x, ani_titleY - TitleDrop});
    titleFade->SetAlpha(0);
    Tweens::Scale(title, 1, TitleTime).Delay(TitleDelay);
    Tweens::SlideY(title, ani_titleY, TitleTime).Delay(TitleDelay);
    Tweens::Fade(titleFade, 1, TitleTime).Delay(TitleDelay);
    // Only cells in view are animated, as each one forces a layout of its own to find its resting
    // place.
    if (oneRewardPanel->IsActiveSelf()) oneGiftItem->StartAnimation();
    for (const Ref<UIGeneralGiftItem>& cell : generalGiftItems)
        if (mulRewardPanel->IsActiveSelf() && cell->OwnNode().IsActiveSelf()) cell->StartAnimation();
    const Ref<Node> pay(&*payGroup);
    const Ref<Group> payFade = payGroup->GetOrAdd<Group>();
    Tweens::Kill(pay);
    Tweens::Kill(payFade);
    payGroup->SetLocalScale(0.5f);
    payFade->SetAlpha(0);
    Tweens::Scale(pay, 1, PayTime).Delay(PayDelay);
    Tweens::Fade(payFade, 1, PayTime).Delay(PayDelay);
    StartPriceAnimation();

    Tweens::Kill(txtExpire);
    txtExpire->SetAlpha(0);
    Tweens::Fade(txtExpire, 1, ExpireTime).Delay(ExpireDelay);

    const Ref<Node> close(&*closeGroup);
    const Ref<Group> closeFade = closeGroup->GetOrAdd<Group>();
    Tweens::Kill(close);
    Tweens::Kill(closeFade);
    closeFade->SetAlpha(0);
    closeGroup->SetLocalScale(OffFrom);
    Tweens::Fade(closeFade, 1, CloseTime).Delay(CloseDelay).Ease(EEase::InSine);
    Tweens::Scale(close, 1, CloseTime).Delay(CloseDelay).Ease(EEase::InSine);

    const Ref<Node> off(&*offGroup);
    const Ref<Group> offFade = offGroup->GetOrAdd<Group>();
    Tweens::Kill(off);
    Tweens::Kill(offFade);
    offFade->SetAlpha(0);
    offGroup->SetLocalScale(OffFrom);
    // Invisible until 0.733 s, at half alpha and 1.2 times its size by 0.8 s, and settled at 0.866
    // s. Each join runs beside the append before it, so fade and scale keep in step.
    Sequence::Start(off)
        .Wait(OffDelay)
        .Append(Tweens::Fade(offFade, 0.5f, OffFlashTime).Ease(EEase::OutQuad))
        .Join(Tweens::Scale(off, OffFlash, OffFlashTime).Ease(EEase::OutQuad))
        .Append(Tweens::Fade(offFade, 1, OffSettleTime).Ease(EEase::OutQuad))
        .Join(Tweens::Scale(off, 1, OffSettleTime).Ease(EEase::OutQuad));
}

void UIGeneralGiftDetailWindow::StartPriceAnimation() {
    const Ref<Node> origin = txtOriginPrice->GetNode();
    // The resting height is read once, at the first run. Each run leaves the node 80 higher, so
    // reading it again would make the price climb from gift to gift.
    if (!std::exchange(ani_init, true)) ani_originPriceY = origin->LocalPosition().y;
    Tweens::Kill(origin);
    Tweens::Kill(txtOriginPrice);
    txtOriginPrice->SetAlpha(0);
    Tweens::Fade(txtOriginPrice, 1, OriginFadeTime).Delay(OriginFadeDelay).Ease(EEase::InSine);
    const Vec3 rest = origin->LocalPosition();
    // Undoes the rise of the last run; x and z are kept as they stand.
    origin->SetLocalPosition({rest.x, ani_originPriceY, rest.z});
    origin->SetLocalScale(1);
    // Waits 0.6 s, swells to 1.06 until 0.833 s, then rises, shrinks and fades together until
    // 1.133 s.
    Sequence::Start(origin)
        .Wait(OriginWait)
        .Append(Tweens::Scale(origin, OriginSwell, OriginSwellTime).Ease(EEase::OutQuad))
        .Append(Tweens::MoveY(origin, ani_originPriceY + OriginRise, OriginRiseTime).Ease(EEase::InOutQuart))
        .Join(Tweens::Scale(origin, OriginShrink, OriginRiseTime))
        .Join(Tweens::Fade(txtOriginPrice, OriginFaint, OriginRiseTime));
    Tweens::Kill(txtPrice);
    txtPrice->SetAlpha(0);
    // Without a discount no old price has to make way, so the price fades in at once.
    const bool discounted = mDataGeneralGift && mDataGeneralGift->originPrice > Decimal(0);
    Tweens::Fade(txtPrice, 1, PriceFadeTime).Delay(discounted ? PriceDelay : 0).Ease(EEase::OutQuad);
}

void UIGeneralGiftDetailWindow::OnFrame() {
    UIWindow::OnFrame();
    if (mDataGeneralGift) UpdateExpireTime();
}

void UIGeneralGiftDetailWindow::UpdateExpireTime() {
    // A gift without an expiry has no countdown and never closes by itself.
    if (!mDataGeneralGift || mDataGeneralGift->expireTime == 0) return;
    // Copied, as `Hide` below may let go of the gift.
    const int end = mDataGeneralGift->expireTime;
    // Laid out again only when the text changes, once a second.
    std::string text = Concat(Text("^text_diamond_expires_in"), " ",
                              UtilString::GetRemainTimeStr(end, ExpiryDays, EMulTextType::FirstUpper));
    if (text != m_shownExpiry) txtExpire->SetLiteralText(m_shownExpiry = std::move(text));
    // The second of the end still counts, as in `IsValid`. Through `Hide` and `ShowNext` this
    // skips a whole run of expired gifts; it ends because each step shortens the queue.
    if (end < UtilTime::GetServerTime()) Hide();
}

void UIGeneralGiftDetailWindow::OnClickBuy() {
    if (!mDataGeneralGift) return;
    // The closure shares the gift, so it can still be compared when the answer comes, even if the
    // window has moved on.
    const Shared<DataGeneralGift> bought = mDataGeneralGift;
    // Bound to the logic: the window may have moved on, or gone, before the store answers.
    Logic().PayShopGift(bought, Action<int>(&Logic(), [bought](int result) {
                            // Results other than 1 leave the window open, so the player can try
                            // again.
                            if (result != 1 || !UI::Get()) return;
                            if (const auto window = UI::Get()->FindVisibleWindow<UIGeneralGiftDetailWindow>())
                                window->OnGiftBought(bought);
                        }));
}

void UIGeneralGiftDetailWindow::OnGiftBought(const Shared<DataGeneralGift>& bought) {
    // Compared by object, not by id: if another gift is on show by now, it must not be closed for
    // a purchase that wasn't its own.
    if (bought == mDataGeneralGift) Hide();
}

void UIGeneralGiftDetailWindow::ShowBubble(const List<int>& entry, Vec3 position, bool left) {
    uiGeneralGiftBubble->ShowBubble(entry, position, left);
}

void UIGeneralGiftDetailWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    // Hiding puts out every effect, so the one for the current theme is found again from the gift;
    // the remainder keeps a slot past the last effect within the list.
    if (mDataGeneralGift)
        objEffects[EffectIndex(mDataGeneralGift->bg) % std::max(1, objEffects.Count())]->SetActive(true);
}

void UIGeneralGiftDetailWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    for (const Ref<Node>& effect : objEffects) effect->SetActive(false);
}

} // namespace Zandrel
