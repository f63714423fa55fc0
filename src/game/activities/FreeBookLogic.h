#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Books that are free to read for a time: the lobby's ticket-free shelf while the activity runs.
class FreeBookLogic : public CustomActivityLogic {
public:
    /// The base, then the slogan from the record's first extend parameter.
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;
    /// Until the free-book window has been opened since the activity began.
    bool HaveRedPoint() override;
    /// Inside its show period, with the lobby's ticket-free module on today and books to offer.
    bool IsShow() override;
    /// The custom row with its time shown, in a larger type, a little to the right.
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// The time left of the lobby's ticket-free day, while the activity runs.
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    /// Whether the book may be read without tickets now: the activity runs, the module is on, the book is listed and
    /// is no activity buy-out book.
    bool IsFreeBook(int bookId);

    List<int> m_listFreeBooks;
    /// The text key of the free-book window's title.
    std::string m_sSlogan;
    /// The time text's x once moved; 0 until the first row is drawn.
    float initPosX = 0;
};

} // namespace Zandrel
