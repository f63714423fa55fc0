/*
 * Drives two kinds of row for the guide window: an answer that flips its tick and reports the tap,
 * and a progress line that plays a timed animation. The window reads their public select and
 * isFinish to decide what happens next.
 */
#include "game/platform/guide/UINewUserGuildOptionItem.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/config/Texts.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UINewUserGuildOptionItem)
REGISTER_COMPONENT(UINewUserGuildProgressItem)

void UINewUserGuildOptionItem::OnCreated() {
    btnCheck->onClick.Add(this, &UINewUserGuildOptionItem::OnClickCheckBox);
}

void UINewUserGuildOptionItem::SetConfig(const OptionItem& option, Action<Ref<UINewUserGuildOptionItem>> onClick) {
    config = option;
    m_onClick = std::move(onClick);
    labOption->SetText(Text(option.optionName));
}

// The tick flips before the callback, so the listener sees the new state. SetSelected itself does
// not call back, which lets the listener untick other answers without a loop.
void UINewUserGuildOptionItem::OnClickCheckBox() {
    SetSelected(!select);
    if (m_onClick) m_onClick(this);
}

void UINewUserGuildOptionItem::SetSelected(bool selected) {
    select = selected;
    imgSelected->SetActive(selected);
    imgBox->SetSprite(
        Sprite::Find(selected ? "ui_kit/beginner_guide_btn_xuanzhong1" : "ui_kit/beginner_guide_btn_xuanzhong2"));
    imgBg->SetSprite(
        Sprite::Find(selected ? "ui_kit/beginner_guide_btn_xuanxiang1" : "ui_kit/beginner_guide_btn_xuanxiang2"));
}

// A key ending in "_3" gives 3; one whose last piece is not a number gives 0.
int UINewUserGuildOptionItem::Number() const {
    const List<std::string> pieces = Strings::Split(config.optionName, '_');
    return Numbers::ParseInt(pieces.back()).value_or(0);
}

// Running routines stop first, or an earlier Animate could set isFinish on the line just reset.
void UINewUserGuildProgressItem::SetText(const std::string& text) {
    StopAllRoutines();
    labText->SetText(text);
    labText->SetColor(Theme::ColorOf("textFaint"));
    bar->SetLocalScale({0, 1, 1});
    tick->SetLocalScale(0);
    isFinish = false;
}

void UINewUserGuildProgressItem::Play() {
    StartRoutine(Animate());
}

// The bar fills and the text is bright at 1.0 s, the tick starts at 1.2 s, and isFinish follows at
// 1.3 s.
Routine UINewUserGuildProgressItem::Animate() {
    Tweens::ScaleX(bar, 1, FillSeconds);
    co_await Seconds(BrightenDelay);
    Tweens::Tint(labText, Theme::ColorOf("white"), BrightenSeconds);
    co_await Seconds(BrightenSeconds + TickDelay);
    Tweens::Scale(tick, 1, TickSeconds);
    co_await Seconds(TickSeconds);
    isFinish = true;
}

} // namespace Zandrel
