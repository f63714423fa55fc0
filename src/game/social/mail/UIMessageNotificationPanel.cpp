/*
 * Shows notifications as rows and opens what a tapped row points to. The panel switches between
 * the list and the empty page and clones one row for each notification, but rebuilds the rows just
 * when its refresh flag is set. Each row keeps its own copy of the record, and a tap chooses by
 * type between a book, a web page, support, a gift and the shop. The link text is read differently
 * for each: as a number for books and gifts, as a page name or an address for the web.
 */
#include "game/social/mail/UIMessageNotificationPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResLoader.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/gifts/UIGiftWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageNotificationItem)
REGISTER_COMPONENT(UIMessageNotificationPanel)

namespace {

constexpr auto DateFormat = "yyyy-MM-dd HH:mm";
constexpr auto OpenSource = "message";
constexpr int PictureLink = 1;
constexpr int VipShowType = 1;

std::optional<int> IdIn(const std::string& text) {
    return Numbers::ParseInt(text);
}

/// The pages that a web notification may name instead of an address.
const Dict<std::string, std::string>& NamedPages() {
    static const Dict<std::string, std::string> pages{{"ins_jump", "instagram_page"}, {"tw_jump", "twitter_page"}};
    return pages;
}

} // namespace

void UIMessageNotificationItem::OnCreated() {
    // The whole row is the button.
    OwnNode().Get<Button>()->onClick.Add(this, &UIMessageNotificationItem::OnClickItem);
}

void UIMessageNotificationItem::InitShow(const MailInfo& notification, int index) {
    m_Notification = notification;
    m_index = index;
    title->SetLiteralText(notification.sendNickName);
    content->SetLiteralText(notification.content);
    // From the epoch as the device's clock stood then, as the service's dates have always been shown.
    const DateTime epoch = UtilTime::ConvertToLocalDateTime(0);
    // The seconds are added to the local epoch, so the offset of 1970 applies to each date, and
    // summer time in force on the day of sending is not added.
    date->SetLiteralText(epoch.AddSeconds(notification.sendDate).ToString(DateFormat));
    // A link that is not a number gives 0, which stands for no book.
    if (notification.InfoType == Book) m_iBookId = IdIn(notification.InfoLink).value_or(0);
    const Shared<LinkType> link = UtilUI::ParseLink(notification.InfoImgUrl);
    // Without a readable picture link the cover stays as the blueprint has it.
    if (!link) return;
    // A book's picture is not loaded here, even if its link names one. For the other types the
    // link's path is appended to the user's storage address.
    if (notification.InfoType != Book && link->type == PictureLink)
        ResDownloadMgr::Get()->LoadImageFromNet(UserData().m_sOssUrl + link->img, cover);
}

void UIMessageNotificationItem::OnClickItem() {
    const std::string& target = m_Notification.InfoLink;
    // An empty link makes the row do nothing, even for support and the shop, which do not read the
    // link.
    if (target.empty()) return;
    switch (m_Notification.InfoType) {
        case Book: {
            const int bookId = IdIn(target).value_or(0);
            // This also catches the 0 of a link that is not a number, before a click is logged for
            // it.
            if (bookId < 1) return;
            BookCardLinks::LogClick(bookId, nullptr);
            // The details window is given a list of ids, so the single book goes in as a list of
            // one.
            LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
                BookCardLinks::OverIds(MakeShared<List<int>>(List<int>{bookId})), 1, 0, OpenSource, nullptr, 0, "");
            return;
        }
        case Web: return OpenWeb();
        case Support: return Util::OpenMailWindow();
        case Gift: return OpenGift();
        case Shop: UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::Message); return;
        default: return;
    }
}

void UIMessageNotificationItem::OpenWeb() {
    const std::string& target = m_Notification.InfoLink;
    if (target == "fb_jump") return UtilUI::JumpToFacebook();
    // The name leads to a parameter key and the key to the address: "tw_jump" opens what is
    // configured under "twitter_page". Any text that is not a known name is opened as an address
    // by the last line.
    if (NamedPages().Contains(target)) return UtilUI::OpenURL(WorldParam(NamedPages()[target], std::string()), true);
    UtilUI::OpenURL(target, true);
}

void UIMessageNotificationItem::OpenGift() {
    const int giftId = IdIn(m_Notification.InfoLink).value_or(0);
    if (giftId < 1) return;
    // The gift table goes first, and a table that is not loaded counts as having no such gift.
    // `VipGiftId` is compared only after that, so a table entry with the same id would win. Any
    // other unknown id opens nothing.
    if (const auto gift =
            Config::Get()->gift_config ? Config::Get()->gift_config->GetGiftConfigById(giftId) : nullptr) {
        const auto window = UI::Get()->GetWindow<UIGiftWindow>();
        // The gift is set before the window is shown, so that it does not appear with an earlier
        // one.
        window->SetGift(gift, 0, EGiftSourceType::Message_Notification);
        window->Show();
        return;
    }
    if (giftId == VipGiftId)
        LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, {}, true, EVipSourceType::LevelGift);
}

// The page

void UIMessageNotificationPanel::Load(const List<MailInfo>& notifications) {
    SetNotificationPageState(!notifications.empty());
    if (!notifications.empty()) return InitNotificationList(notifications);
    // The empty case clears the rows directly, whatever the refresh flag says.
    for (const Ref<Node>& row : notificationContent->Children()) ResLoader::DestroyObject(row);
}

void UIMessageNotificationPanel::SetNotificationPageState(bool hasNotification) {
    notificationScroll->SetActive(hasNotification);
    notificationBG->SetActive(!hasNotification);
}

void UIMessageNotificationPanel::InitNotificationList(const List<MailInfo>& notifications) {
    // While the flag is down the existing rows stay, and a further `Load` with notifications
    // changes just which page is visible. The flag is lowered below, once all rows are built.
    if (!m_bNeedRfresh) return;
    // The blueprint serves as a pattern and stays hidden, which is why each clone is switched on
    // by itself.
    notificationBlueprint->SetActive(false);
    for (const Ref<Node>& row : notificationContent->Children()) ResLoader::DestroyObject(row);
    for (int i = 0; i < notifications.Count(); ++i) {
        const Ref<Node> row = notificationBlueprint->Clone(notificationContent);
        row->SetActive(true);
        row->Get<UIMessageNotificationItem>()->InitShow(notifications[i], i);
    }
    m_bNeedRfresh = false;
}

} // namespace Zandrel
