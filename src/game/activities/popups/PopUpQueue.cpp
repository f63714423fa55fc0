/*
 * Steps through a scene's checks by callback instead of a loop. CheckPopUp fills the queue and
 * makes the first step; WaitPopupEvent takes one entry and hands it to Run, and the check's
 * callback leads back to WaitPopupEvent until the queue is empty or the count is used up.
 * Interrupt leaves that cycle and calls only its own callback. Init must run first, as it sets the
 * actions which the checks receive.
 */
#include "game/activities/popups/PopUpQueue.h"

#include "game/activities/EPopUpType.h"
#include "game/activities/popups/PopUpLogic.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigPopUp.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UI.h"
#include "game/widgets/notices/UIMaskWindow.h"

namespace Zandrel {
namespace {

/// Calls `next` the first time any of a check's continuations is called, and drops the later ones.
Action<> FirstOnly(const std::shared_ptr<bool>& used, const Object* owner, Action<> next) {
    return {owner, [used, next] {
                if (*used) return;
                *used = true;
                next();
            }};
}

} // namespace

void PopUpQueue::Init() {
    callback = {this, [this] { WaitPopupEvent(false); }};
    successCallBack = {this, [this] { WaitPopupEvent(true); }};
}

void PopUpQueue::CheckPopUp(const List<Ref<PopUpLogic>>& popUps, EPopUpType type, Action<> endCallBack,
                            Action<> emptyCallBack, Action<> interruptCallBack) {
    m_bIsPop = false;
    this->endCallBack = std::move(endCallBack);
    this->emptyCallBack = std::move(emptyCallBack);
    this->interruptCallBack = std::move(interruptCallBack);
    const auto scenes = Config::Get() ? Config::Get()->popup_scene : nullptr;
    // Without the scene table the count is 0, so the first step drops the queue and ends with the
    // empty callback.
    mPopUpCount = scenes ? scenes->GetPopUpCount(int(type)) : 0;
    m_queuePopupActions.clear();
    for (const auto& popUp : popUps) m_queuePopupActions.push_back({popUp, type});
    if (m_queuePopupActions.empty())
        Log::Info("弹窗场景={}，没有弹窗需求", int(type));
    else
        Log::Info("弹窗场景={}，最大弹窗数量={}，队列长度={}", int(type), mPopUpCount, m_queuePopupActions.size());
    WaitPopupEvent(false);
}

void PopUpQueue::WaitPopupEvent(bool successShow) {
    if (successShow) {
        m_bIsPop = true;
        --mPopUpCount;
    }
    // With a count of 2, the second shown window brings it to 0 and the checks left are dropped
    // unasked; checks that show nothing use up no count.
    if (mPopUpCount < 1) {
        m_queuePopupActions.clear();
        Log::Info("达到最大弹出数量");
    }
    const auto logics = LogicMgr::Get();
    if (logics && logics->m_RedDotLogic) logics->m_RedDotLogic->RefreshLobbyWindowRedDot();
    if (m_queuePopupActions.empty()) {
        if (DataCenter::Get()) DataCenter::Get()->m_bIsFromStoryReturn = false;
        HideMask();
        if (logics && logics->m_newLobbyLogic) logics->m_newLobbyLogic->RefreshLobbyCasePanel();
        Log::Info("弹窗队列为空，结束");
        // Copied first, because the callback may start a new run, which overwrites these members.
        const Action<> last = m_bIsPop ? endCallBack : emptyCallBack;
        last();
        return;
    }
    if (UI::Get()) UI::Get()->ShowWindow<UIMaskWindow>();
    // Copied and removed before it runs, since a check may answer at once and re-enter
    // WaitPopupEvent inside Run, which would otherwise take the same entry again.
    const Entry entry = m_queuePopupActions.front();
    m_queuePopupActions.pop_front();
    Run(entry);
}

void PopUpQueue::Run(const Entry& entry) {
    // The three actions share one flag, so calling one of them uses up the others as well.
    const auto used = std::make_shared<bool>(false);
    const Action<> onInterrupt = {this, &PopUpQueue::Interrupt};
    if (!entry.popUp) return FirstOnly(used, this, callback)();
    entry.popUp->PopUp(FirstOnly(used, this, callback), FirstOnly(used, this, successCallBack),
                       FirstOnly(used, this, onInterrupt), entry.type);
}

void PopUpQueue::Interrupt() {
    m_queuePopupActions.clear();
    HideMask();
    const Action<> interrupt = interruptCallBack;
    interrupt();
}

void PopUpQueue::HideMask() {
    if (!UI::Get()) return;
    if (const auto mask = UI::Get()->FindWindow<UIMaskWindow>()) mask->Hide();
}

} // namespace Zandrel
