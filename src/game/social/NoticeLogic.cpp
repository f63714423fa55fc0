#include "game/social/NoticeLogic.h"

#include "game/net/records/account/NoticeRecords.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

void NoticeLogic::OnNoticeRes(const std::string& same, const std::string& noticeKey, const Shared<Notice>& maintain,
                              const List<Notice>& gameList, const List<Notice>& popupList) {
    // TODO(social): store the notices, and take the stored ones over when they have not changed.
    if (same == "0") m_maintain = maintain;
}

void NoticeLogic::ShowMaintenance(Action<> onClosed) {
    // TODO(social): UINoticePupupWindow in place of the alert.
    if (!Dialogs::AlertTitled(m_maintain->title, m_maintain->content, onClosed, onClosed)) onClosed();
}

} // namespace Zandrel
