/*
 * Keeps the newest log entries and shows each as a row that can be filtered by kind. AddLog stores
 * the entry, clones a row for it, applies the kind's switch and trims the oldest. LogBtnItem flips
 * a kind's switch through the console, and a tapped ShowLogItem hands its entry to the console's
 * detail view. Entries and rows sit in two lists that must keep the same order and length, with a
 * third grouping of the rows by kind.
 */
#include "game/tester/LogPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/tester/DebugTools.h"

namespace Zandrel {
namespace {

constexpr float HiddenAlpha = 0.5f;

} // namespace

REGISTER_COMPONENT(LogPanel)
REGISTER_COMPONENT(ShowLogItem)
REGISTER_COMPONENT(LogBtnItem)

void LogPanel::OnCreated() {
    objLogDefault->SetActive(false);
    btnClear->onClick.Add(this, &LogPanel::OnClickClear);
}

void LogPanel::HandleLog(const std::string& message, const std::string& stackTrace, ELogType type) {
    AddLog(message, stackTrace, type);
}

void LogPanel::AddLog(const std::string& message, const std::string& stackTrace, ELogType type) {
    // The time is taken here, when the entry reaches the panel, and is not part of what the caller
    // passes.
    m_listLogs.push_back({message, stackTrace, type, ShowLog::TimeNow()});

    const Ref<Node> row = objLogDefault->Clone(objLogContent);
    row->SetLocalScale(1);
    const Ref<ShowLogItem> item = row->Get<ShowLogItem>();
    item->Init(m_listLogs.back());
    m_listLogsItem.push_back(item);
    m_dicLogsItem.GetOrAdd(type).push_back(item);

    // A kind seen for the first time starts shown; a switch already set by its toggle, even before
    // any entry came, is kept.
    if (!m_dicLogsSwitch.Contains(type)) m_dicLogsSwitch.Set(type, true);
    row->SetActive(m_dicLogsSwitch[type]);
    CheckRemoveLog();
}

void LogPanel::CheckRemoveLog() {
    const int excess = std::max(0, m_listLogs.Count() - m_iMaxLogNum);
    if (excess == 0) return;
    for (int i = 0; i < excess; ++i) {
        const Ref<ShowLogItem>& item = m_listLogsItem[i];
        if (item) item->OwnNode().Destroy();
        // Rows join their kind's list in order of arrival, so the oldest entry's row is at its
        // front. With Log, Error, Log and an excess of 1, the first Log row leaves both lists and
        // the Error list is untouched.
        List<Ref<ShowLogItem>>& ofType = m_dicLogsItem[m_listLogs[i].type];
        if (!ofType.empty()) ofType.erase(ofType.begin());
    }
    m_listLogs.erase(m_listLogs.begin(), m_listLogs.begin() + excess);
    m_listLogsItem.erase(m_listLogsItem.begin(), m_listLogsItem.begin() + excess);
}

void LogPanel::ShowNewest() {
    logScroll->SetVerticalPosition(0);
}

void LogPanel::OnClickLogBtn(ELogType type, bool show) {
    m_dicLogsSwitch.Set(type, show);
    if (const auto* rows = m_dicLogsItem.Find(type))
        for (const Ref<ShowLogItem>& row : *rows)
            if (row) row->OwnNode().SetActive(show);
}

bool LogPanel::IsShown(ELogType type) const {
    return m_dicLogsSwitch.Get(type, true);
}

void LogPanel::OnClickClear() {
    for (const Ref<ShowLogItem>& row : m_listLogsItem)
        if (row) row->OwnNode().Destroy();
    m_listLogs.clear();
    m_listLogsItem.clear();
    m_dicLogsItem.clear();
}

void ShowLogItem::OnCreated() {
    if (const Ref<Button> button = OwnNode().Get<Button>()) button->onClick.Add(this, &ShowLogItem::OnClick);
}

const Dict<ELogType, std::string_view> ShowLogItem::logTypeColors = {
    {ELogType::Assert, "text"}, {ELogType::Error, "danger"}, {ELogType::Exception, "danger"},
    {ELogType::Log, "text"},    {ELogType::Warning, "gold"},
};

Color ShowLogItem::ColorOf(ELogType type) {
    return Theme::ColorOf(logTypeColors.Get(type, "text"));
}

void ShowLogItem::Init(const ShowLog& entry) {
    // The row keeps a copy because the panel's list moves its entries as it grows and is trimmed.
    m_logData = entry;
    textMsg->SetLiteralText(Concat(entry.time, '\n', entry.message));
    textMsg->SetColor(ColorOf(entry.type));
}

void ShowLogItem::OnClick() {
    if (DebugTools::instance) DebugTools::instance->ShowLogDetail(m_logData);
}

void LogBtnItem::OnCreated() {
    btnLog->onClick.Add(this, &LogBtnItem::OnClick);
}

void LogBtnItem::OnClick() {
    // Flipped first, so that the look and the panel both get the new state. It starts true,
    // matching the panel's default for a kind without a switch.
    m_bIsChoose = !m_bIsChoose;
    const float alpha = m_bIsChoose ? 1 : HiddenAlpha;
    imgLog->SetAlpha(alpha);
    textLog->SetAlpha(alpha);
    if (DebugTools::instance) DebugTools::instance->LogPanel->OnClickLogBtn(m_logType, m_bIsChoose);
}

} // namespace Zandrel
