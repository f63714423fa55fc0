/*
 * Lets the player choose which owned title to wear. A tap on an item goes through SelectTitle,
 * which changes only curEquipId and redraws the list; the service hears of the choice once, when
 * Hide finds it different from the title in the player's data. Items are clones of one template,
 * kept and reused between refreshes, and a periodic check redraws the list when an owned title is
 * lost.
 */
#include "game/profile/titles/UITitleWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Time.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/medals/UIMedalItem.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
/// The grid of titles as its template lays it out.
constexpr int TitlesPerRow = 3;
constexpr float TitleRowGap = 12;

PlayerInfoLogic& Info() {
    return *LogicMgr::Get()->m_PlayerInfoLogic;
}

} // namespace

REGISTER_COMPONENT(TitleItem)
REGISTER_COMPONENT(UITitleWindow)

void TitleItem::OnCreated() {
    btnTitle->onClick.Add(this, &TitleItem::OnClickEquip);
}

void TitleItem::Refresh(const Shared<ConfigProp>& prop, SelectAction action) {
    configProp = prop;
    selectAction = std::move(action);
    propIcon->RefreshShow(prop->propNumber, {}, IconSize);
}

void TitleItem::RefreshEquip(int chosenId) {
    // Kept so that the window's OnFrame can compare what was last painted with what the player
    // owns now.
    curHas = configProp && Info().HasTitle(configProp->propNumber);
    const bool chosen = curHas && configProp->propNumber == chosenId;
    selectImg->SetActive(chosen);
    PaintMedal(*propIcon, curHas, chosen || !curHas, medalGrayMat);
}

void TitleItem::OnFrame() {
    // The same m_press opens the title's info here and decides in OnClickEquip whether a click
    // counts as a choice.
    if (m_press.Step(btnTitle->IsPressed(), Time::Delta())) ShowBadgeInfo<UITitleInfoWindow>(configProp);
}

void TitleItem::OnClickEquip() {
    if (!m_press.Released()) return;
    // Ownership is asked again instead of trusting curHas, since a title can run out between two
    // refreshes.
    if (configProp && Info().HasTitle(configProp->propNumber) && selectAction) selectAction(configProp);
}

void UITitleWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    titleItem->OwnNode().SetActive(false);
    // Has to be read before the first FitList, which overwrites the scroll's height; it is the
    // limit for every later fit.
    m_listMaxHeight = titleScroll->Size().y;
    btnNoTitle->onClick.Add(this, &UITitleWindow::UnEquipTitle);
}

void UITitleWindow::ShowWindow(Action<> hideCallback) {
    Show();
    m_hideCallback = std::move(hideCallback);
    curEquipId = Info().GetPlayerTitle();
    RefreshTitle();
}

List<Shared<ConfigProp>> UITitleWindow::SortTitle() const {
    // Owned titles come first, and each group keeps the order of the config.
    List<Shared<ConfigProp>> owned, others;
    for (const Shared<ConfigProp>& prop : Config::Get()->prop->GetTitles())
        (Info().HasTitle(prop->propNumber) ? owned : others).push_back(prop);
    for (const Shared<ConfigProp>& prop : others) owned.push_back(prop);
    return owned;
}

void UITitleWindow::RefreshTitle() {
    // A title the player no longer has falls back to 0, which means none is worn.
    if (!Info().HasTitle(curEquipId)) curEquipId = 0;
    const bool none = curEquipId < 1;
    emptyEquipTitle->SetActive(none);
    equipTitleImage->SetActive(!none);
    const List<Shared<ConfigProp>> sorted = SortTitle();
    for (int i = 0; i < sorted.Count(); ++i) {
        const Ref<TitleItem> item = GetTitleItem(i);
        // Refresh has to precede RefreshEquip, which reads the prop stored by it.
        item->Refresh(sorted[i], {this, &UITitleWindow::SelectTitle});
        item->OwnNode().SetActive(true);
        item->RefreshEquip(curEquipId);
    }
    // Items left over from a longer list are hidden, not destroyed, so they can be used again.
    for (int i = sorted.Count(); i < titleItems.Count(); ++i) titleItems[i]->OwnNode().SetActive(false);
    FitList(sorted.Count());
    if (!none) propIcon->RefreshShow(curEquipId, {}, IconSize);
}

void UITitleWindow::SelectTitle(const Shared<ConfigProp>& prop) {
    if (prop->propNumber == curEquipId || !Info().HasTitle(prop->propNumber)) return;
    curEquipId = prop->propNumber;
    RefreshTitle();
}

void UITitleWindow::UnEquipTitle() {
    curEquipId = 0;
    RefreshTitle();
}

void UITitleWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_updateTime += Time::Delta();
    if (m_updateTime < ExpiryCheckSeconds) return;
    m_updateTime = 0;
    for (const Ref<TitleItem>& item : titleItems)
        if (item->OwnNode().IsActiveSelf() && item->curHas && !Info().HasTitle(item->GetConfigProp()->propNumber))
            return RefreshTitle();
}

void UITitleWindow::Hide() {
    UIPopupWindow::Hide();
    // With the choice unchanged nothing is sent, and the hide callback isn't run here.
    if (curEquipId == Info().GetPlayerTitle()) return;
    // A choice whose answer was lost may have been kept: it goes once more, so the profile shows what the service
    // holds.
    SendAgainWhenLost(HttpMsgReq::SendEquipTitle(curEquipId, std::move(m_hideCallback)), HttpMsgId::EQUIP_PLAYER_TITLE);
}

void UITitleWindow::HandleEscape() {
    Hide();
}

void UITitleWindow::FitList(int count) {
    // Rounds up to whole rows: 7 titles take 3 rows with two gaps between them. An empty list has
    // 0 rows, and the max below keeps its gap count from going negative.
    const int rows = (count + TitlesPerRow - 1) / TitlesPerRow;
    const float height = float(rows) * titleItem->OwnNode().Size().y + float(std::max(rows - 1, 0)) * TitleRowGap;
    titleScroll->SetHeight(std::min(height, m_listMaxHeight));
}

Ref<TitleItem> UITitleWindow::GetTitleItem(int index) {
    // Clones the template until the index exists, so the list only grows.
    while (titleItems.Count() <= index)
        titleItems.push_back(titleItem->OwnNode().Clone(titleContent)->Get<TitleItem>());
    return titleItems[index];
}

} // namespace Zandrel
