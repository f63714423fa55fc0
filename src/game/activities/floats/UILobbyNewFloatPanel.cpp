/*
 * Keeps a column of floating icons laid out for however many of them are active. The icon list is
 * gathered once at start; from then on a refresh lets the icons update themselves, counts the
 * active ones, and reopens the column when that count differs from curActiveCount. The frame check
 * feeds the same refresh, so an icon that hides itself needs to tell nobody. Open and Collapse
 * pick the target heights and the arrow's turn, and AnimateTo applies them at once or over time;
 * isArrowMoving turns both away until a running animation ends.
 */
#include "game/activities/floats/UILobbyNewFloatPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Tweens.h"
#include "game/activities/floats/UILobbyFloatIcon.h"
#include "game/lobby/NewLobbyLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UILobbyNewFloatPanel)

void UILobbyNewFloatPanel::OnCreated() {
    // OpenHeight depends on this spacing, so it must be read before the first refresh in
    // OnStarted.
    contentGridSpaceY = content->Spacing();
    arrowButton->Get<Button>()->onClick.Add(this, &UILobbyNewFloatPanel::OnClickArrow);
}

void UILobbyNewFloatPanel::OnStarted() {
    iconList = content->GetNode()->GetAllInChildren<UILobbyFloatIcon>(true);
    ShowPanel();
}

void UILobbyNewFloatPanel::OnFrame() {
    // Icons may show or hide themselves; only a change of their number rebuilds the column.
    if (GetShowIconCount() != curActiveCount) RefreshIconByType(LobbyFloatRedPointType::None);
}

void UILobbyNewFloatPanel::ShowPanel() {
    RefreshIconByType(LobbyFloatRedPointType::None);
}

void UILobbyNewFloatPanel::RefreshIconByType(LobbyFloatRedPointType iconType) {
    for (const auto& icon : iconList)
        if (iconType == LobbyFloatRedPointType::None || icon->GetIconType() == iconType) icon->RefreshIcon();
    const int shown = GetShowIconCount();
    // A new number of icons opens the column at once, even a collapsed one.
    if (shown != curActiveCount) {
        // The count starts at -1, so the first refresh lays the column out even with no icon
        // active.
        curActiveCount = shown;
        Open(0);
    }
    RefreshRootRedPoint();
    EmphasiseFirstIcon();
}

Ref<UILobbyFloatIcon> UILobbyNewFloatPanel::GetIconByType(LobbyFloatRedPointType iconType) const {
    for (const auto& icon : iconList)
        if (icon->GetIconType() == iconType) return icon;
    return {};
}

int UILobbyNewFloatPanel::GetShowIconCount() const {
    int shown = 0;
    for (const auto& icon : iconList)
        if (icon->IsActive()) ++shown;
    return shown;
}

float UILobbyNewFloatPanel::OpenHeight(int shownIcons) const {
    // With a spacing of 10, three icons give 271 + (140 + 10) * 2 = 571; none and one both give
    // 271.
    return miniHeight + (iconHeight + contentGridSpaceY) * float(std::max(0, shownIcons - 1));
}

void UILobbyNewFloatPanel::OpenPanel() {
    if (!isHideState) Open(0);
}

void UILobbyNewFloatPanel::OnClickArrow() {
    if (isHideState) {
        Open(contentAnimTime);
    } else {
        Collapse(contentAnimTime);
    }
}

void UILobbyNewFloatPanel::Open(float seconds) {
    // An instant open may run on an open column, which is how it is laid out again; a timed one
    // needs a collapsed column.
    if (isArrowMoving || (seconds != 0 && !isHideState)) return;
    isHideState = false;
    const int shown = GetShowIconCount();
    RefreshBackground(shown);
    const float height = OpenHeight(shown);
    AnimateTo(height, height, showArrowDirection.z, seconds);
}

void UILobbyNewFloatPanel::Collapse(float seconds) {
    if (isArrowMoving || isHideState) return;
    isHideState = true;
    RefreshBackground(GetShowIconCount());
    AnimateTo(miniHeight, miniHeight - maskDiffHeight, 0, seconds);
}

void UILobbyNewFloatPanel::RefreshBackground(int shownIcons) {
    imgBg->SetActive(shownIcons >= 2);
    bottomGo->SetActive(shownIcons >= 1);
}

void UILobbyNewFloatPanel::AnimateTo(float bgHeight, float maskHeight, float arrowAngle, float seconds) {
    Tweens::Kill(imgBg);
    Tweens::Kill(mask);
    Tweens::Kill(entrance_arrow);
    if (seconds <= 0) {
        SetHeights(bgHeight, maskHeight);
        entrance_arrow->SetAngle(arrowAngle);
        return;
    }
    isArrowMoving = true;
    const float bgFrom = imgBg->GetNode()->Size().y, maskFrom = mask->GetNode()->Size().y;
    // One tween on the background drives both heights, so they stay in step; its completion is
    // what lets the arrow be used again.
    Tweens::Value(imgBg, 0, 1, seconds, [this, bgFrom, bgHeight, maskFrom, maskHeight](float t) {
        SetHeights(bgFrom + (bgHeight - bgFrom) * t, maskFrom + (maskHeight - maskFrom) * t);
    }).OnComplete({this, [this] { isArrowMoving = false; }});
    Tweens::Rotate(entrance_arrow, Vec3{0, 0, arrowAngle}, seconds);
}

void UILobbyNewFloatPanel::SetHeights(float bgHeight, float maskHeight) {
    const Ref<Node> bg = imgBg->GetNode(), clip = mask->GetNode();
    bg->SetSize({bg->Size().x, bgHeight});
    clip->SetSize({clip->Size().x, maskHeight});
    // The cap with the arrow sits at the background's foot.
    bottomGo->SetAnchoredPosition({bottomGo->AnchoredPosition().x, -bgHeight});
}

void UILobbyNewFloatPanel::RefreshRootRedPoint() {
    // Stops at the first active icon that is lit, so those after it are not asked in this pass.
    for (const auto& icon : iconList) {
        if (!icon->IsActive() || !icon->RefreshRed()) continue;
        rootRedPoint->SetActive(true);
        return;
    }
    rootRedPoint->SetActive(false);
}

void UILobbyNewFloatPanel::EmphasiseFirstIcon() {
    bool first = true;
    // Every icon is given a scale, so one that is no longer first returns to 1.
    for (const auto& icon : iconList) {
        const bool larger = first && icon->IsActive();
        if (larger) first = false;
        icon->GetNode()->SetLocalScale(larger ? FirstIconScale : 1);
        icon->SetBtnLocalAnim(icon->GetNode()->LocalScale());
    }
}

} // namespace Zandrel
