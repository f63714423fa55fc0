#include "standin/host/HostSheet.h"

#include <algorithm>

#include "engine/gfx/InputQueue.h"
#include "engine/scene/Loop.h"
#include "game/resources/ResLoader.h"

namespace Zandrel::StandIn {
namespace {

/// The sheets that stand, the last one on top.
List<Ref<HostSheet>> s_open;

/// A phone's back key dismisses the phone's own sheet as a cancel, and the app behind the sheet never hears it. Each
/// press of a frame cancels the sheet that the press before uncovered.
void AnswerBackKey() {
    s_open.RemoveIf([](const Ref<HostSheet>& sheet) { return !sheet; });
    if (s_open.empty()) return;
    int presses =
        static_cast<int>(std::ranges::count(InputQueue::Events(), InputEvent::EKind::Back, &InputEvent::kind));
    InputQueue::TakeBack();
    for (; presses > 0 && !s_open.empty(); --presses) s_open.back()->Answer(false);
}

[[maybe_unused]] const bool s_joined =
    Loop::Join(EPhase::Input, AnswerBackKey) && Loop::Join(EPhase::Reset, [] { s_open.clear(); });

} // namespace

REGISTER_COMPONENT(HostSheet)

void HostSheet::Ask(const std::string& question, Action<bool> answer) {
    const auto sheet = ResLoader::LoadInstance<HostSheet>(ResLoader::LoadBlueprint("Blueprint/UI/HostSheet/HostSheet"));
    sheet->OwnNode().KeepAcrossScenes();
    sheet->m_question->SetLiteralText(question);
    sheet->m_answer = std::move(answer);
    sheet->m_accept->onClick.Add(sheet, [sheet] { sheet->Answer(true); });
    sheet->m_cancel->onClick.Add(sheet, [sheet] { sheet->Answer(false); });
    s_open.push_back(sheet);
}

void HostSheet::Answer(bool accepted) {
    // A second tap in the frame before the sheet goes must not answer twice.
    if (std::exchange(m_answered, true)) return;
    s_open.Remove(this);
    OwnNode().Destroy();
    if (m_answer) m_answer(accepted);
}

} // namespace Zandrel::StandIn
