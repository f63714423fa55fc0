/*
 * Unfolds a toast by scaling its background in height, then lets a routine wait, fold it and hide
 * the window. Each new message stops the routine and the tween of the one before, so the earlier
 * timing cannot close it.
 */
#include "game/storywindows/lines/UIPopupMessageWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"

namespace Zandrel {
namespace {

constexpr std::string_view TextKey = "^text";
/// Characters of content for each further second on screen.
constexpr int CharactersPerSecond = 20;

} // namespace

REGISTER_COMPONENT(UIPopupMessageWindow)

float UIPopupMessageWindow::DisplayTime(std::string_view content) {
    // The division is between integers, so time grows in whole seconds: 19 characters stay 0.5 s,
    // 39 stay 1.5 s.
    return m_fShowTime + float(Strings::Length16(content) / CharactersPerSecond);
}

void UIPopupMessageWindow::ShowWindow(const std::string& content) {
    Show();
    message->SetLiteralText(content.starts_with(TextKey) ? Text(content) : content);
    const float time = DisplayTime(content);
    m_corClose.Stop();
    Tweens::Kill(bg);
    bg->SetLocalScale({1, 0, 1});
    Tweens::ScaleY(bg, 1, m_fActionTime).OnComplete({this, [this, time] {
                                                         // The window may have been hidden while it unfolded;
                                                         // then no closing routine is started.
                                                         if (OwnNode().IsActive())
                                                             m_corClose = StartRoutine(ClearMesage(time));
                                                     }});
}

Routine UIPopupMessageWindow::ClearMesage(float time) {
    co_await Seconds(time);
    Tweens::ScaleY(bg, 0, m_fActionTime);
    // The text is cleared only after the fold, or it would vanish from a board still in view.
    co_await Seconds(m_fActionTime);
    message->SetLiteralText("");
    Hide();
}

} // namespace Zandrel
