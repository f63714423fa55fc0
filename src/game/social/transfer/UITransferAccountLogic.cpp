/*
 * Keeps the player's account transfer requests and supplies the figures and texts around them. The
 * requests live in the player's user data, not here, so the reply handlers, the windows and this
 * class all work on one list. Figures are read from the world parameters on first use and then
 * held in fields, while a request's evidence is parsed from its JSON text on first use and held in
 * the record.
 */
#include "game/social/transfer/UITransferAccountLogic.h"

#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/social/transfer/UITransferAccountRecordWindow.h"
#include "game/social/transfer/UITransferAccountWindows.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

// The refusal reasons whose texts take a figure; GetRefuseReason passes the others' texts without
// one.
constexpr int WithApplyInterval = 6;
constexpr int WithLoginLimit = 4;

List<DataTransferAccountRecord>& Records() {
    return UserData().m_listDataTransferAccountRecords;
}

} // namespace

// Zero marks a figure as not read yet. The first GetCostDiamond call finds 0 and asks for the
// parameter with 20 as the fallback; later calls return the stored number, so a parameter changed
// afterwards is not seen. A parameter that is itself 0 is looked up on every call.
int UITransferAccountLogic::Cached(int& field, std::string_view key, int fallback) {
    if (field == 0) field = WorldParam(key, fallback);
    return field;
}

int UITransferAccountLogic::GetCostDiamond() {
    return Cached(costDiamod, "transfer_account_cost", 20);
}

int UITransferAccountLogic::GetFinishedDays() {
    return Cached(finishedDay, "transfer_account_finish_time", 5);
}

int UITransferAccountLogic::GetLoginLimit() {
    return Cached(loginLimit, "transfer_account_login_days", 5);
}

int UITransferAccountLogic::GetApplyInterval() {
    return Cached(applyInterval, "transfer_account_interval", 5);
}

std::string UITransferAccountLogic::GetRules() {
    return Text("^text_transfer_account_condition", GetLoginLimit(), GetFinishedDays(), GetApplyInterval());
}

// The id is part of the text key: reason 6 looks up "^text_transfer_account_refuse6" and fills in
// the apply interval, and reason 4 does the same with the login limit. A new reason whose text
// needs a figure needs its own case here.
std::string UITransferAccountLogic::GetRefuseReason(int reasonId) {
    const std::string key = Concat("^text_transfer_account_refuse", reasonId);
    if (reasonId == WithApplyInterval) return Text(key, GetApplyInterval());
    if (reasonId == WithLoginLimit) return Text(key, GetLoginLimit());
    return Text(key);
}

std::string UITransferAccountLogic::GetMethod(int methodId) {
    switch (methodId) {
        case 1: return "FACEBOOK";
        case 2: return "GOOGLE";
        case 3: return "APPLE";
        default: return "";
    }
}

bool UITransferAccountLogic::HasUnfinishedTransfer() const {
    // One open request is enough to block another through IsAccountTransable; an empty list blocks
    // nothing.
    return Records().Any([](const DataTransferAccountRecord& record) { return !IsRequestFinished(record); });
}

bool UITransferAccountLogic::IsShowTransfer() const {
    const auto& user = UserData();
    return user.m_iEnableTransferAccount &&
           (ELoginType(user.m_iLoginType) != ELoginType::Guest || user.m_iIsTester == 1);
}

// The pointer leads into the player's own list, so use it at once and do not hold it while records
// are added, removed or sorted.
DataTransferAccountRecord* UITransferAccountLogic::GetRecordByUtrId(int utrId) {
    for (DataTransferAccountRecord& record : Records())
        if (record.utrId == utrId) return &record;
    return nullptr;
}

// Builds the record on the client once the service has accepted the request, so the list is right
// without being fetched again. The evidence is written as the JSON that GetDataEvident reads back,
// and the Open state makes HasUnfinishedTransfer true from here on.
void UITransferAccountLogic::AddRecord(int utrId, const TransferAccountApplyReq& req) {
    Records().push_back({.utrId = utrId,
                         .fromUserId = req.fromId,
                         .toUserId = UserData().m_iUserID,
                         .requestDate = UtilTime::GetServerTime(),
                         .evidenceContent = Json::Write(
                             EvidenceContent{.method = req.method, .note = req.evidenceContent, .refuse = 0}),
                         .processResult = Open});
}

void UITransferAccountLogic::RemoveRecord(int utrId) {
    Records().RemoveIf([utrId](const DataTransferAccountRecord& record) { return record.utrId == utrId; });
}

List<DataTransferAccountRecord>& UITransferAccountLogic::GetSortedRecords() {
    Records().Sort([](const auto& a, const auto& b) { return a.requestDate > b.requestDate; });
    return Records();
}

// FindWindow is tested for each window, so one that does not exist is passed over. The main window
// is left alone; a new page of the transfer has to be added here to be closed too.
void UITransferAccountLogic::JumpToMainPage() {
    const auto ui = UI::Get();
    if (!ui) return;
    if (const auto window = ui->FindWindow<UITransferAccountCheckPersonalWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountCheckSuccessWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountCheckAccountWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountCheckFailWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountOtherMethodWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountRecordDetailWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountRecordWindow>()) window->Hide();
    if (const auto window = ui->FindWindow<UITransferAccountStartWindow>()) window->Hide();
}

const EvidenceContent& UITransferAccountLogic::GetDataEvident(DataTransferAccountRecord& record) {
    if (!record.dataEvident) {
        // Stored before the parse, so text that is empty or does not read leaves default evidence
        // in place. Later calls then return that, without parsing or logging again.
        record.dataEvident = MakeShared<EvidenceContent>();
        try {
            if (!record.evidenceContent.empty())
                *record.dataEvident = Json::Read<EvidenceContent>(record.evidenceContent);
        } catch (const std::exception& e) {
            Log::Warning("A transfer's evidence does not read: {}", e.what());
        }
    }
    return *record.dataEvident;
}

} // namespace Zandrel
