#pragma once

#include <unordered_set>

#include "game/kernel/Prelude.h"
#include "game/net/records/account/NoticeRecords.h"

namespace Zandrel {

/// The operator's notices: at most one maintenance notice, the game notices and the pop-up notices. The service sends
/// them again only when its key differs from the one the device holds; the last set is cached for the device, and the
/// read marks are the player's.
class NoticeLogic : public Object {
public:
    /// The cached set, as its JSON text is stored.
    struct NoticeRes {
        std::string noticeKey;
        Shared<Notice> maintain;
        List<Notice> gameList;
        List<Notice> popupList;
        FIELDS(NoticeRes, noticeKey, maintain, gameList, popupList)
    };

    /// Asks for the notices with the stored key; `callback` runs once the next notice part arrives, and replaces one
    /// that still waits.
    void SendNoticeReq(Action<> callback);
    /// The notice part of a start-up or notice reply.
    void OnNoticeRes(const std::string& same, const std::string& noticeKey, const Shared<Notice>& maintain,
                     const List<Notice>& gameList, const List<Notice>& popupList);
    void RefreshData(const std::string& noticeKey, const Shared<Notice>& maintain, const List<Notice>& gameList,
                     const List<Notice>& popupList);
    /// Whether a pop-up notice remains unread. One of frequency "0" counts only when the player asked (`initiative`).
    bool CheckPopShow(bool initiative) const;
    /// Whether the player has closed this notice's pop-up before.
    static bool IsRead(const Notice& notice);
    /// The maintenance notice in the notice pop-up; `onClosed` runs however it closes.
    void ShowMaintenance(Action<> onClosed);

    std::string m_sNoticeKey;
    Shared<Notice> m_maintain;
    List<Notice> m_listGameLists;
    List<Notice> m_listPopupList;
    std::unordered_set<std::string> m_hReadedIds;

private:
    Action<> action;
};

} // namespace Zandrel
