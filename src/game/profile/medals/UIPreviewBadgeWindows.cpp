/*
 * Fills a popup with the config table's medals or titles, those the shown player holds first, the
 * others after them. ShowWindow keeps the player's list, then RefreshShow splits the table by
 * Holds, fills one reused or cloned item per entry and fits the list's height. With a row
 * template, ItemParent makes and restarts the rows, so it has to run for an index before
 * AddMedalItem does; without one, items sit directly under the content. An item's long press opens
 * the medal or title information, chosen by the flag given to Refresh.
 */
#include "game/profile/medals/UIPreviewBadgeWindows.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/profile/medals/UIMedalItem.h"
#include "game/profile/medals/UIMedalWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr float FadeSeconds = 0.1f;
/// The lists as their templates lay them out: titles in a grid of three, rows spaced alike.
constexpr int TitlesPerRow = 3;
constexpr float ListRowGap = 12;

} // namespace

REGISTER_COMPONENT(UIPreviewMedalItem)
REGISTER_COMPONENT(UIPreviewTitleItem)
REGISTER_COMPONENT(UIPreviewMedalItemGroup)
REGISTER_COMPONENT(UIPreviewMedalWindow)
REGISTER_COMPONENT(UIPreviewTitleWindow)

void UIPreviewMedalItem::Refresh(const Shared<ConfigProp>& prop, bool owned, bool isTitle) {
    configProp = prop;
    m_isTitle = isTitle;
    propIcon->RefreshShow(prop->propNumber, {}, IconSize);
    PaintMedal(*propIcon, owned, !owned, medalGrayMat);
}

void UIPreviewMedalItem::OnFrame() {
    // Step stands first in the condition so that the press is timed on every frame, even while the
    // item has no prop yet.
    if (!m_press.Step(btnPreview->IsPressed(), Time::Delta()) || !configProp) return;
    // The preview opens the information every time, open or not.
    const auto ui = UI::Get();
    if (m_isTitle)
        ui->GetWindow<UITitleInfoWindow>()->ShowWindow(configProp);
    else
        ui->GetWindow<UIMedalInfoWindow>()->ShowWindow(configProp);
}

bool UIPreviewBadgeWindow::Holds(const List<DataProp>& propList, int propId) {
    const int now = UtilTime::GetServerTime();
    return propList.Any([&](const DataProp& prop) {
        if (prop.propId != propId) return false;
        // A timed prop counts while its end lies strictly ahead: with the server at 1000, an end
        // of 1000 is over and 1001 still holds. Its count is not looked at.
        return prop.IsLimit() ? prop.expireTime > now : prop.propNum > 0;
    });
}

void UIPreviewMedalItemGroup::AddMedalItem(const Ref<UIPreviewMedalItem>& item) {
    // A full row drops further items without a word. ItemParent empties the row at its first
    // index, so a refill does not run into this limit.
    if (itemList.Count() >= PerRow) return;
    Place(item->OwnNode());
    itemList.push_back(item);
}

void UIPreviewBadgeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    canvasContent = content->Get<Group>();
    previewItem->OwnNode().SetActive(false);
    if (itemGroup) itemGroup->OwnNode().SetActive(false);
    // Measured once, before FitList changes the height; read later, a shortened list would become
    // its own limit.
    m_listMaxHeight = listScroll->Size().y;
}

Ref<Node> UIPreviewBadgeWindow::ItemParent(int index) {
    if (!itemGroup) return content;
    // With five to a row, index 7 gives row 1, and rows are cloned until that one exists.
    const int row = index / UIPreviewMedalItemGroup::PerRow;
    while (m_groups.Count() <= row) {
        const Ref<Node> made = itemGroup->OwnNode().Clone(content);
        made->SetActive(true);
        m_groups.push_back(made->Get<UIPreviewMedalItemGroup>());
    }
    const Ref<UIPreviewMedalItemGroup> group = m_groups[row];
    // Only a row's first item restarts it. Its delay builds on that of the row before, so indices
    // have to be asked for in rising order from 0.
    if (index % UIPreviewMedalItemGroup::PerRow == 0) {
        group->ClearItems();
        m_groupDelay = UIMedalWindow::GroupDelay(row, m_groupDelay);
        group->DelayAnim(m_groupDelay);
    }
    return group->GetNode();
}

void UIPreviewBadgeWindow::ShowWindow(const List<DataProp>& propList) {
    Show();
    m_propList = propList;
    RefreshShow();
    canvasContent->SetAlpha(0);
    Tweens::Fade(canvasContent, 1, FadeSeconds);
}

void UIPreviewBadgeWindow::RefreshShow() {
    List<Shared<ConfigProp>> held, others;
    // Both lists keep the table's order, so within held and others the entries stand as
    // configured.
    for (const Shared<ConfigProp>& row : Rows()) (Holds(m_propList, row->propNumber) ? held : others).push_back(row);
    if (held.empty() && others.empty()) return Hide();
    const int heldCount = held.Count();
    for (const Shared<ConfigProp>& row : others) held.push_back(row);
    for (int i = 0; i < held.Count(); ++i) {
        // Items are kept between refreshes and cloned only when the list outgrows them; any left
        // over are hidden further down.
        while (m_items.Count() <= i)
            m_items.push_back(previewItem->OwnNode().Clone(content)->Get<UIPreviewMedalItem>());
        const Ref<Node> parent = ItemParent(i);
        if (itemGroup)
            m_groups[i / UIPreviewMedalItemGroup::PerRow]->AddMedalItem(m_items[i]);
        else if (m_items[i]->OwnNode().Parent() != parent)
            m_items[i]->OwnNode().SetParent(parent);
        m_items[i]->OwnNode().SetActive(true);
        m_items[i]->Refresh(held[i], i < heldCount, IsTitle());
    }
    for (int i = held.Count(); i < m_items.Count(); ++i) m_items[i]->OwnNode().SetActive(false);
    const int perRow = itemGroup ? UIPreviewMedalItemGroup::PerRow : TitlesPerRow;
    // Rounds up, so a part-filled row counts: 7 medals at five a row give (7 + 4) / 5 = 2 rows.
    const int rows = (held.Count() + perRow - 1) / perRow;
    for (int row = 0; row < m_groups.Count(); ++row) m_groups[row]->OwnNode().SetActive(row < rows);
    FitList(rows);
}

void UIPreviewBadgeWindow::FitList(int rows) {
    const float rowHeight = itemGroup ? itemGroup->OwnNode().Size().y : previewItem->OwnNode().Size().y;
    // Gaps lie only between rows: three rows of 100 take 300 + 2 * 12 = 324. The max keeps zero
    // rows from giving a negative gap.
    const float height = float(rows) * rowHeight + float(std::max(rows - 1, 0)) * ListRowGap;
    listScroll->SetHeight(std::min(height, m_listMaxHeight));
}

void UIPreviewBadgeWindow::HandleEscape() {
    Hide();
}

List<Shared<ConfigProp>> UIPreviewMedalWindow::Rows() const {
    return Config::Get()->prop->GetMedals();
}

List<Shared<ConfigProp>> UIPreviewTitleWindow::Rows() const {
    return Config::Get()->prop->GetTitles();
}

} // namespace Zandrel
