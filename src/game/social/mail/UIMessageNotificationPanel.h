#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/social/MailRecords.h"

namespace Engine {
class RawImage;
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

struct BookExposureData;
class ObjectVisibilityChecker;

/// One notification: its picture, title, text and date; a tap follows what it points at.
class UIMessageNotificationItem : public Component {
public:
    enum EInfoType { Book = 0, Web = 1, Support = 2, Gift = 6, Shop = 7 };
    static constexpr int VipGiftId = 302;

    void InitShow(const MailInfo& notification, int index);
    void OnClickItem();
    /// A book's row logs a show each time it comes into view.
    void OnVisibleChange(bool visible);

private:
    void OnCreated() override;
    void OpenWeb();
    void OpenGift();

    Ref<RawImage> cover;
    Ref<Label> title, content, date;
    FIELDS(UIMessageNotificationItem, cover, title, content, date)

    MailInfo m_Notification;
    int m_index = 0;
    Shared<BookExposureData> m_ExposureData;
    int m_iBookId = 0;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

/// The notifications page. Its rows are built once a window's life.
class UIMessageNotificationPanel : public Component {
public:
    void Load(const List<MailInfo>& notifications);
    void SetNotificationPageState(bool hasNotification);
    void InitNotificationList(const List<MailInfo>& notifications);

private:
    Ref<Node> notificationBG, notificationScroll, notificationContent, notificationBlueprint;
    FIELDS(UIMessageNotificationPanel, notificationBG, notificationScroll, notificationContent, notificationBlueprint)

    bool m_bNeedRfresh = true;
};

} // namespace Zandrel
