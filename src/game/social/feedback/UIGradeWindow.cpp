/*
 * Runs the rating pop-up from showing to closing. A click on a star goes to the window, which
 * keeps the choice and relights the whole row. Sending the grade or cancelling both end in Hide,
 * where the callback given to ShowWindow runs.
 */
#include "game/social/feedback/UIGradeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/NativeSender.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIGradeStar)
REGISTER_COMPONENT(UIGradeWindow)

namespace {

/// Two ideographic spaces, where the small star stands at the end of the question.
constexpr auto StarRoom = "\u3000\u3000";
constexpr float SmallStarOffset = 40;
constexpr float FingerPress = 0.95f, FingerHold = 0.3f, FingerMove = 0.2f;
constexpr Vec2 FingerShift{10, -10};

} // namespace

// A star

void UIGradeStar::OnCreated() {
    OwnNode().Get<Button>()->onClick.Add(this, &UIGradeStar::OnClickChoise);
}

void UIGradeStar::Init(Ref<UIGradeWindow> window, int num) {
    m_window = std::move(window);
    m_iNum = num;
}

void UIGradeStar::RefreshChoiceState(int choiceNum) {
    // With a choice of 3, stars 1, 2 and 3 are lit and 4 and 5 are not.
    star->SetActive(choiceNum >= m_iNum);
}

void UIGradeStar::OnClickChoise() {
    if (m_window) m_window->RefreshStarState(m_iNum);
}

// The window

void UIGradeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnGrade->onClick.Add(this, &UIGradeWindow::OnClickGrade);
    btnCancel->onClick.Add(this, &UIGradeWindow::OnClickCancel);
}

void UIGradeWindow::ShowWindow(Action<> callback) {
    hideCallBack = std::move(callback);
    Show();
}

void UIGradeWindow::PrepareOnce() {
    m_bInit = true;
    // The room goes in before its position is looked up. A second run would append it again, which
    // m_bInit prevents.
    txtThink->SetLiteralText(txtThink->Text() + StarRoom);
    const Vec2 at = UtilUI::GetPosAtText3(txtThink, 0, StarRoom);
    Log::Info("{} {}", at.x, at.y);
    const Vec3 place = imgSmallStar->LocalPosition();
    imgSmallStar->SetLocalPosition({at.x + SmallStarOffset, place.y, place.z});
    // Numbers start at 1, because a star's number is sent as the grade.
    for (int i = 0; i < starArray.Count(); ++i) starArray[i]->Init(this, i + 1);
    const Vec3 rest = imgFinger->LocalPosition();
    // The finger shrinks, then moves while growing back, and Yoyo plays that in reverse without
    // end.
    Sequence::Start(imgFinger)
        .Append(Tweens::Scale(imgFinger, FingerPress, FingerHold))
        .Append(Tweens::Move(imgFinger, {rest.x + FingerShift.x, rest.y + FingerShift.y, rest.z}, FingerMove))
        .Join(Tweens::Scale(imgFinger, 1, FingerMove))
        .Loops(Tween::Forever, ELoop::Yoyo);
    TATools::SendPopupWindow(app_judge, "");
}

void UIGradeWindow::Show() {
    if (!m_bInit) PrepareOnce();
    // A choice left from an earlier showing is dropped here.
    RefreshStarState(PreselectedStars);
    UIPopupWindow::Show();
}

void UIGradeWindow::RefreshStarState(int choiceNum) {
    m_iChoiceNum = choiceNum;
    for (const Ref<UIGradeStar>& star : starArray) star->RefreshChoiceState(choiceNum);
}

void UIGradeWindow::OnClickGrade() {
    HttpMsgReq::SendRatedAppReq(m_iChoiceNum);
    UserData().m_iRatedApp = 1;
    // Three stars stop here, four go on. Without a native sender the grade is still sent and the
    // window closes.
    if (m_iChoiceNum > PreselectedStars && NativeSender::Get()) {
        const int last = ISavedPrefs::GetInt(ISavedPrefs::GoogleGradeTime, 0, false);
        // A difference of 30 days opens the in-app review, 29 the store.
        if (UtilTime::GetAbsDaysDifference(UtilTime::GetServerTime(), last) > ReviewDays)
            NativeSender::Get()->LaunchInAppGrade();
        else
            NativeSender::Get()->LaunchAppStore();
    }
    Hide();
}

void UIGradeWindow::OnClickCancel() {
    Hide();
}

void UIGradeWindow::Hide() {
    UIPopupWindow::Hide();
    // The copy keeps the running callback alive should it call ShowWindow and replace the member.
    const Action<> callback = hideCallBack;
    if (callback) callback();
}

} // namespace Zandrel
