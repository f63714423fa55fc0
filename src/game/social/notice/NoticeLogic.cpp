/*
 * Keeps the current notices in memory and in the saved preferences. A request carries the stored
 * key; the reply either brings a new set, which is saved and taken over, or leaves the cached set
 * to be loaded when memory holds another key. Either way the waiting callback runs last, when the
 * lists are settled.
 */
#include "game/social/notice/NoticeLogic.h"

#include "game/net/HttpMsgReq.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/SavedPrefKeys.h"
#include "game/social/notice/UINoticePupupWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

constexpr auto NewData = "0";
constexpr auto AskedOnly = "0";

// Empty or malformed text gives no value instead of an exception, so the caller keeps the notices
// it has.
std::optional<NoticeLogic::NoticeRes> ReadCache(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return Json::Read<NoticeLogic::NoticeRes>(text);
    } catch (const std::exception& error) {
        Log::Warning("The cached notices do not read: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void NoticeLogic::SendNoticeReq(Action<> callback) {
    HttpMsgReq::SendNoticeReq(ISavedPrefs::GetString(SavedPrefKeys::NoticeKey, false));
    action = std::move(callback);
}

void NoticeLogic::OnNoticeRes(const std::string& same, const std::string& noticeKey, const Shared<Notice>& maintain,
                              const List<Notice>& gameList, const List<Notice>& popupList) {
    if (same == NewData) {
        Log::Info("有新公告");
        ISavedPrefs::SetString(SavedPrefKeys::NoticeKey, noticeKey, false);
        const NoticeRes cached{
            .noticeKey = noticeKey, .maintain = maintain, .gameList = gameList, .popupList = popupList};
        ISavedPrefs::SetString(SavedPrefKeys::NoticeyData, Json::Write(cached), false);
        Log::Info("{}", noticeKey);
        RefreshData(noticeKey, maintain, gameList, popupList);
        Log::Info("------------------OnNoticeRes网络数据----------------------");
    } else if (m_sNoticeKey != noticeKey) {
        // After a start m_sNoticeKey is empty, so a reply with key "A" loads the cache; a second
        // reply with "A" matches memory and skips the read.
        const std::string text = ISavedPrefs::GetString(SavedPrefKeys::NoticeyData, false);
        // A cache that does not parse counts as none.
        const std::optional<NoticeRes> cached = ReadCache(text);
        if (cached) RefreshData(cached->noticeKey, cached->maintain, cached->gameList, cached->popupList);
        Log::Info("------------------OnNoticeRes本地数据----------------------");
    }
    // The callback is taken out and the member cleared before it runs, so a callback that calls
    // SendNoticeReq does not have its new one wiped.
    const Action<> pending = std::move(action);
    action = {};
    if (pending) pending();
}

void NoticeLogic::RefreshData(const std::string& noticeKey, const Shared<Notice>& maintain,
                              const List<Notice>& gameList, const List<Notice>& popupList) {
    m_sNoticeKey = noticeKey;
    m_maintain = maintain;
    m_listGameLists = gameList;
    m_listPopupList = popupList;
}

// A notice without a stored mark reads as 0, which means unread.
bool NoticeLogic::IsRead(const Notice& notice) {
    return ISavedPrefs::GetInt(SavedPrefKeys::MailIsReadIdList + notice.id, 0, true) == 1;
}

// Either the saved mark or an id in m_hReadedIds rules a notice out. With one unread notice of
// frequency "0", the answer is false for initiative false and true for initiative true.
bool NoticeLogic::CheckPopShow(bool initiative) const {
    for (const Notice& notice : m_listPopupList) {
        if (IsRead(notice) || m_hReadedIds.contains(notice.id)) continue;
        if (initiative || notice.frequency != AskedOnly) return true;
    }
    return false;
}

// Needs m_maintain to be set, as it is dereferenced without a check.
void NoticeLogic::ShowMaintenance(Action<> onClosed) {
    UI::Get()->GetWindow<UINoticePupupWindow>()->ShowWindow(*m_maintain, std::move(onClosed));
}

} // namespace Zandrel
