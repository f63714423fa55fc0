/*
 * Keeps two rising marks, one for the funnel and one for a stretch of a chapter, and turns each
 * rise into a delayed request. `Init` must come first for the funnel, since it creates the token
 * and restores the stored mark. A new rise replaces the report still waiting, and a report reads
 * its mark only when it is sent, so it carries the newest value.
 */
#include "game/platform/FootPrint.h"

#include "engine/io/KeyValueStore.h"
#include "game/kernel/util/Util.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"

namespace Zandrel {

namespace {

constexpr auto TokenKey = "token";
constexpr auto VersionKey = "app_ver";
constexpr auto StepKey = "pre_step";

} // namespace

void FootPrint::Init() {
    CreateToken();
    CheckVersion();
    ReportFootPrintDelay(EFootPrint::step_1);
}

void FootPrint::CreateToken() {
    KeyValueStore& store = KeyValueStore::Main();
    if (store.GetString(TokenKey).empty()) store.SetString(TokenKey, Util::GetUniqueIdNumber());
    m_sToken = store.GetString(TokenKey);
}

void FootPrint::CheckVersion() {
    KeyValueStore& store = KeyValueStore::Main();
    const std::string& version = DataCenter::Get()->m_sSystemVersion;
    // The stored step counts for one version only. It must go before `m_iLastStep` is read below,
    // or the old mark would silence the new version's steps.
    if (const std::string last = store.GetString(VersionKey); !last.empty() && last != version) store.Delete(StepKey);
    store.SetString(VersionKey, version);
    m_iLastStep = store.GetInt(StepKey);
}

void FootPrint::ReportFootPrintDelay(int recordId) {
    // Before `Init` there is no token to report under, and the stored step is not known.
    if (!m_bUseFootPrint || m_sToken.empty() || recordId <= m_iLastStep) return;
    // Raised and stored before anything is sent: when 10, 20 and 30 arrive within 0.3 seconds, two
    // timers are cancelled and 30 goes out.
    m_iLastStep = recordId;
    KeyValueStore::Main().SetInt(StepKey, recordId);
    m_report.Cancel();
    m_report = Delay::After(m_fReportDelay, {this, &FootPrint::ReportFootPrint});
}

void FootPrint::ReportFootPrintDelay(EFootPrint step) {
    ReportFootPrintDelay(int(step));
}

void FootPrint::ReportFootPrint() {
    HttpMsgReq::SendFootPrintReq(m_iLastStep);
}

void FootPrint::InitReportChapterFootPrint(int bookId, int chapterId, int cmdIndex, int startId) {
    m_iLastChapterStep = 0;
    m_iBookId = bookId;
    m_iChapterId = chapterId;
    m_bChapterFootPrint = true;
    m_iChapterCmdIndex = cmdIndex;
    m_iChapterStartId = startId;
}

void FootPrint::EndReportChapterFootPrint() {
    // The timer is left running, so a rise from the last five seconds is still sent.
    m_bChapterFootPrint = false;
}

void FootPrint::ReportChapterFootPrintDelay(int node) {
    Log::Info("上报章节节点 {}", node);
    if (!m_bChapterFootPrint) return;
    if (node <= m_iLastChapterStep) return Log::Info("章节节点{}已上报过", node);
    m_iLastChapterStep = node;
    m_chapterReport.Cancel();
    m_chapterReport = Delay::After(m_fChapterReportDelay, {this, &FootPrint::ReportChapterFootPrint});
}

void FootPrint::ReportChapterFootPrint() {
    HttpMsgReq::SendChapterFootPrintReq(m_iBookId, m_iChapterId, m_iLastChapterStep);
}

} // namespace Zandrel
