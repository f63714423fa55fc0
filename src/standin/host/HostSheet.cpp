#include "standin/host/HostSheet.h"

#include "game/resources/ResLoader.h"

namespace Zandrel::StandIn {

REGISTER_COMPONENT(HostSheet)

void HostSheet::Ask(const std::string& question, Action<bool> answer) {
    const auto sheet = ResLoader::LoadInstance<HostSheet>(ResLoader::LoadBlueprint("Blueprint/UI/HostSheet/HostSheet"));
    sheet->OwnNode().KeepAcrossScenes();
    sheet->m_question->SetLiteralText(question);
    const auto close = [sheet, answer](bool accepted) {
        sheet->OwnNode().Destroy();
        answer(accepted);
    };
    sheet->m_accept->onClick.Add(sheet, [close] { close(true); });
    sheet->m_cancel->onClick.Add(sheet, [close] { close(false); });
}

} // namespace Zandrel::StandIn
