/*
 * Draws medals, for the collection and for the worn slots, and the rows that hold them. Both kinds
 * of item feed their button's state to a BadgePress each frame: a long press opens the information
 * window, and a short one on an owned medal calls the action given at refresh. Colour, grey and
 * faintness all go through PaintMedal, which changes a material copy kept by the caller. Rows take
 * items up to their limit and fade in through a routine.
 */
#include "game/profile/medals/UIMedalItem.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/motion/Tweens.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr float FaintAlpha = 0.25f, FadeSeconds = 0.1f;
// The weights turn a colour into one brightness, so pure red becomes 0.299 in each channel at
// _Grey 0. Alpha passes through, which keeps the picture's outline.
constexpr auto GreyMaterial = R"(shader Profile/BadgeGrey
float _Grey 1
code
uniform float _Grey;
vec4 Shade(vec2 uv) {
    vec4 color = Standard();
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(vec3(grey), color.rgb, _Grey), color.a);
})";

bool Owns(const ConfigProp& prop) {
    return LogicMgr::Get()->m_PlayerInfoLogic->HasMedal(prop.propNumber);
}

} // namespace

const Shared<Material>& BadgeGrayMaterial() {
    // Parsed at the first call and then shared. Set values on a clone only, since a change to this
    // one would carry over to clones made later.
    static const Shared<Material> grey = Material::Parse(GreyMaterial);
    return grey;
}

void PaintMedal(UIPropIcon& icon, bool owned, bool faint, Shared<Material>& medalGrayMat) {
    const Ref<Image> image = icon.GetImage();
    if (!image) return;
    if (!medalGrayMat) medalGrayMat = BadgeGrayMaterial()->Clone();
    medalGrayMat->SetFloat("_Grey", owned ? 1.f : 0.f);
    image->SetMaterial(medalGrayMat);
    image->SetColor(Color::White().WithAlpha(faint ? FaintAlpha : 1));
}

// Defined here and not in the header, so each window type needs its own instantiation below;
// another type would fail to link without one.
template <class Info>
void ShowBadgeInfo(const Shared<ConfigProp>& prop) {
    const auto ui = UI::Get();
    if (!ui || !prop) return;
    // BadgePress gives true again while a press is held on, and this keeps it from showing the
    // window anew.
    if (const auto open = ui->FindVisibleWindow<Info>()) return;
    ui->GetWindow<Info>()->ShowWindow(prop);
}
template void ShowBadgeInfo<UIMedalInfoWindow>(const Shared<ConfigProp>& prop);
template void ShowBadgeInfo<UITitleInfoWindow>(const Shared<ConfigProp>& prop);

REGISTER_COMPONENT(UIMedalItem)
REGISTER_COMPONENT(UIEquipMedalItem)
REGISTER_COMPONENT(UIMedalItemGroup)

void UIMedalItem::OnCreated() {
    btnMedal->onClick.Add(this, &UIMedalItem::OnClick);
}

void UIMedalItem::Refresh(const Shared<ConfigProp>& prop, SelectAction action) {
    configProp = prop;
    selectAction = std::move(action);
    propIcon->RefreshShow(prop->propNumber, {}, IconSize);
}

// Call after Refresh, as it reads the medal set there. Ownership is asked afresh and kept in
// curHas, which UIMedalWindow later compares to notice a medal that has run out. Chosen and owned
// gives faint colour with the marks, owned alone full colour, and not owned faint grey.
void UIMedalItem::SetSelect(bool chosen) {
    select->SetActive(false);
    selectFrame->SetActive(false);
    curHas = configProp && Owns(*configProp);
    if (chosen && curHas) {
        select->SetActive(true);
        selectFrame->SetActive(true);
    }
    PaintMedal(*propIcon, curHas, chosen || !curHas, medalGrayMat);
}

void UIMedalItem::OnFrame() {
    if (m_press.Step(btnMedal->IsPressed(), Time::Delta())) ShowBadgeInfo<UIMedalInfoWindow>(configProp);
}

void UIMedalItem::OnClick() {
    if (!m_press.Released()) return;
    // Ownership is asked again at the tap, since it may have ended after the medal was drawn.
    if (configProp && Owns(*configProp) && selectAction) selectAction(configProp);
}

void UIEquipMedalItem::OnCreated() {
    btnSlot->onClick.Add(this, &UIEquipMedalItem::OnClick);
}

// A null prop makes the slot empty: the plus shows, the icon hides, and taps and long presses do
// nothing.
void UIEquipMedalItem::Refesh(const Shared<ConfigProp>& prop, UIMedalItem::SelectAction action) {
    configProp = prop;
    selectAction = std::move(action);
    plusGo->SetActive(!prop);
    medalProp->OwnNode().SetActive(bool(prop));
    if (prop) medalProp->RefreshShow(prop->propNumber, {}, IconSize);
}

void UIEquipMedalItem::OnFrame() {
    if (m_press.Step(btnSlot->IsPressed(), Time::Delta())) ShowBadgeInfo<UIMedalInfoWindow>(configProp);
}

void UIEquipMedalItem::OnClick() {
    if (!m_press.Released()) return;
    if (configProp && Owns(*configProp) && selectAction) selectAction(configProp);
}

void UIMedalItemGroup::AddMedalItem(const Ref<UIMedalItem>& item) {
    // A full row ignores the item and leaves its node where it was, so a row that is reused needs
    // ClearItems first.
    if (itemList.Count() >= PerRow) return;
    Place(item->OwnNode());
    itemList.push_back(item);
}

void UIBadgeRowGroup::Place(Node& item) {
    item.SetParent(transParent);
    item.SetLocalScale(1);
}

void UIBadgeRowGroup::DelayAnim(float delay) {
    // Two entrances at once would both set the row's alpha.
    m_entrance.Stop();
    m_entrance = StartRoutine(PlayEntrance(delay));
}

// Hides the row at once, even for a delay of 0, then waits the delay and one more frame before the
// fade of 0.1 s.
Routine UIBadgeRowGroup::PlayEntrance(float delay) {
    canvasGroup->SetAlpha(0);
    if (delay > 0) co_await Seconds(delay);
    co_await NextFrame();
    Tweens::Fade(canvasGroup, 1, FadeSeconds);
}

} // namespace Zandrel
