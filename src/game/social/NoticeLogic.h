/*
 * Keeps the maintenance notice of an answer whose `same` is "0" for a later alert, which needs a
 * notice stored first.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct Notice;

/// The operator's notices.
// TODO(social): idle.
class NoticeLogic : public Object {
public:
    void OnNoticeRes(const std::string& same, const std::string& noticeKey, const Shared<Notice>& maintain,
                     const List<Notice>& gameList, const List<Notice>& popupList);
    void ShowMaintenance(Action<> onClosed);
    Shared<Notice> m_maintain;
};

} // namespace Zandrel
