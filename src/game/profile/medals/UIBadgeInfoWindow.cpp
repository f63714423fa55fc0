/*
 * Shows the name, description, picture and remaining time of a medal or title, and times the
 * presses that lead there. The base window does the work and asks its subclass for the key root
 * and number that make up the text keys. BadgePress is independent of the window: its owner feeds
 * it each frame and asks it on release.
 */
#include "game/profile/medals/UIBadgeInfoWindow.h"

#include "engine/canvas/text/Label.h"
#include "engine/core/Time.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr int MedalKeyBase = 5000, TitleKeyBase = 6000;
constexpr int RefreshEveryFrames = 40;
constexpr int DayLimit = 1;

} // namespace

REGISTER_COMPONENT(UIMedalInfoWindow)
REGISTER_COMPONENT(UITitleInfoWindow)

int UIMedalInfoWindow::KeyNumber(const ConfigProp& prop) const {
    // Prop 5003 gives 3, so the texts are "^text_medal3" and "^text_medal3_info".
    return prop.propNumber - MedalKeyBase;
}

int UITitleInfoWindow::KeyNumber(const ConfigProp& prop) const {
    return prop.propNumber - TitleKeyBase;
}

void UIBadgeInfoWindow::ShowWindow(const Shared<ConfigProp>& prop) {
    if (!prop) return Log::Error("#ERR# 勋章配置为空");
    Show();
    limitTimeGo->SetActive(false);
    const int number = KeyNumber(*prop);
    nameText->SetText(Concat(KeyRoot(), number));
    infoText->SetText(Concat(KeyRoot(), number, "_info"));
    iconProp->RefreshShow(prop->propNumber, {}, IconSize);
    dataProp = LogicMgr::Get()->m_PlayerInfoLogic->GetItemData(prop->propNumber);
    RefreshLeftTime();
}

void UIBadgeInfoWindow::RefreshLeftTime() {
    // Without data for the prop, without a limit or once the time has passed, the whole time group
    // is hidden.
    const bool timed = dataProp && dataProp->IsLimit() && dataProp->expireTime >= UtilTime::GetServerTime();
    limitTimeGo->SetActive(timed);
    if (timed)
        timeText->SetLiteralText(
            UtilString::GetRemainTimeStr(dataProp->expireTime, DayLimit, EMulTextType::FirstUpper));
}

void UIBadgeInfoWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (Time::FrameCount() % RefreshEveryFrames == 0) RefreshLeftTime();
}

// Adds up frame times while pressed. On reaching the duration it gives true and starts again from
// zero, so a press held on gives true again a full duration later.
bool BadgePress::Step(bool pressed, float seconds) {
    // A new press starts from nothing; a finished one keeps its time for the release to judge.
    if (pressed && !isPressed) pressTime = 0;
    isPressed = pressed;
    if (!pressed) return false;
    pressTime += seconds;
    if (pressTime < longPressDuration) return false;
    pressTime = 0;
    return true;
}

bool BadgePress::Released() {
    // Reads the time and clears it in one step: 0.15 s counts as a tap, 0.5 s does not.
    return std::exchange(pressTime, 0.f) <= UIBadgeInfoWindow::TapSeconds;
}

} // namespace Zandrel
