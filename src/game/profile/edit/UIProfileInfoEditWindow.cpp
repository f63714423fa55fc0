/*
 * Shows the player's own profile settings and opens the window that changes each of them.
 * ShowWindow draws every row from the user and player data. Each row's click handler hands the
 * matching Refresh method to the window it opens, so a change there redraws just that row. The
 * replies to profile edits also arrive here, in a handler that passes the accepted request on to
 * the pop-up that sent it. Closing, by button or by escape, runs the callback given to ShowWindow.
 */
#include "game/profile/edit/UIProfileInfoEditWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/edit/UIProfileEditBirthdayWindow.h"
#include "game/profile/edit/UIProfileEditSignWindow.h"
#include "game/profile/edit/UIProfileRenameWindow.h"
#include "game/profile/medals/UIMedalWindow.h"
#include "game/profile/titles/UITitleWindow.h"
#include "game/social/delete/UIDeleteUserWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int OwnFrame = -1, OwnAvatar = -2;
constexpr int TitleSize = 216, MedalSize = 148;

/// The sender's callback hears the request once the service has accepted it; nothing else changes here.
void HandleEditPlayerInfoRes(const EditPlayerInfoResDef& res, const EditPlayerInfoReqDef& req,
                             const Action<const EditPlayerInfoReqDef&>& callback) {
    // On any other code the callback is not run, so the pop-up stays open with the player's input
    // and the stored data keeps its old value.
    if (res.code == HttpResultCode::SUCCESS && callback) callback(req);
}
REPLY_HANDLER(EDIT_PLAYER_INFO, HandleEditPlayerInfoRes)

struct StarSign {
    /// The text key of its name.
    const char* name;
    // Both ends belong to the sign. Each range starts the day after the one before it ends, so a
    // date matches a single entry and the order of the table does not matter.
    int fromMonth, fromDay, toMonth, toDay;
};
constexpr StarSign StarSigns[] = {
    {"^text_star_aries", 3, 21, 4, 19},         {"^text_star_taurus", 4, 20, 5, 20},
    {"^text_star_gemini", 5, 21, 6, 21},        {"^text_star_cancer", 6, 22, 7, 22},
    {"^text_star_leo", 7, 23, 8, 22},           {"^text_star_virgo", 8, 23, 9, 22},
    {"^text_star_libra", 9, 23, 10, 23},        {"^text_star_scorpio", 10, 24, 11, 22},
    {"^text_star_sagittarius", 11, 23, 12, 21}, {"^text_star_capricorn", 12, 22, 1, 19},
    {"^text_star_aquarius", 1, 20, 2, 18},      {"^text_star_pisces", 2, 19, 3, 20},
};

/// Capricorn wraps the year, so its range is read as two.
bool Within(const StarSign& sign, int month, int day) {
    // Month and day are packed into one number that sorts by date: 5 January is 105. Capricorn
    // runs from 1222 to 119, so its start is above its end and either side is enough: 1225 matches
    // as at least 1222, 105 as at most 119.
    const int at = month * 100 + day, from = sign.fromMonth * 100 + sign.fromDay, to = sign.toMonth * 100 + sign.toDay;
    return from <= to ? at >= from && at <= to : at >= from || at <= to;
}

PlayerInfoData& Info() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
}

} // namespace

REGISTER_COMPONENT(UIProfileInfoEditWindow)

std::string UIProfileInfoEditWindow::GetConstellation(int month, int day) {
    // This check must come before the search, because Capricorn's open-ended halves would accept
    // nonsense: month 13, day 1 packs to 1301, which is above 1222.
    if (month < 1 || month > 12 || day < 1 || day > 31) return "^text_none";
    for (const StarSign& sign : StarSigns)
        if (Within(sign, month, day)) return sign.name;
    return "^text_none";
}

void UIProfileInfoEditWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnHead->onClick.Add(this, &UIProfileInfoEditWindow::OnClickHead);
    btnNickname->onClick.Add(this, &UIProfileInfoEditWindow::OnClickNickname);
    btnTitle->onClick.Add(this, &UIProfileInfoEditWindow::OnClickTitle);
    btnMedal->onClick.Add(this, &UIProfileInfoEditWindow::OnClickMedal);
    btnBirthday->onClick.Add(this, &UIProfileInfoEditWindow::OnClickBirthday);
    btnSign->onClick.Add(this, &UIProfileInfoEditWindow::OnClickSign);
    btnLogin->onClick.Add(this, &UIProfileInfoEditWindow::OnClickLogin);
    btnLogout->onClick.Add(this, &UIProfileInfoEditWindow::OnClickLogout);
    btnDelete->onClick.Add(this, &UIProfileInfoEditWindow::OnClickDeleteAccount);
}

void UIProfileInfoEditWindow::ShowWindow(Action<> hideCallback) {
    Show();
    m_hideCallback = std::move(hideCallback);
    const DataCenterUser& user = UserData();
    txtUserId->SetLiteralText(std::to_string(user.m_iUserID));
    // A guest is offered sign-in and everyone else sign-out, so one of the two is shown, never
    // both.
    const bool guest = user.m_iLoginType == int(ELoginType::Guest);
    objBtnLogin->SetActive(guest);
    objBtnLogout->SetActive(!guest);
    objItemDelete->SetActive(user.m_iIsTester == 1);
    RefreshHead();
    RefreshNickname();
    RefreshTitle();
    RefreshMedal();
    RefreshBrithday();
    RefreshSign();
}

void UIProfileInfoEditWindow::RefreshHead() {
    uiHeadPanel->RefreshShow(OwnFrame, OwnAvatar, 0);
}

void UIProfileInfoEditWindow::RefreshNickname() {
    const std::string& name = UserData().m_sNickName;
    // A player's own words: never markup, never a text key.
    txtNickname->SetLiteralText(name);
    txtNicknameWordCount->SetLiteralText(
        Format("{}/{}", Strings::Length16(name), WorldParam("rename_max_len", UIProfileRenameWindow::DefaultMaxLen)));
}

// Both the title and its "none" mark are hidden first, so an earlier title cannot linger while the
// new one is being placed. The mark returns for id 0 or an id the prop config does not know;
// otherwise the title appears once its icon reports 1.
void UIProfileInfoEditWindow::RefreshTitle() {
    objImgTitleNone->SetActive(false);
    imgTitle->OwnNode().SetActive(false);
    const int title = Info().title;
    if (title == 0 || !Config::Get()->prop->GetPropByPropType(title)) return objImgTitleNone->SetActive(true);
    imgTitle->RefreshShow(title, {this, [this](int placed) { imgTitle->OwnNode().SetActive(placed == 1); }}, TitleSize);
}

void UIProfileInfoEditWindow::RefreshMedal() {
    // Ids missing from the prop config are dropped before the slots are filled, so they leave no
    // gap: of 7, 9 and 12 with 9 unknown, the first slot gets 7 and the second 12.
    List<int> medals;
    for (int id : LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerMedal())
        if (Config::Get()->prop->GetPropByPropType(id)) medals.push_back(id);
    for (size_t i = 0; i < imgMedalArray.size(); ++i) {
        // The icon's parent is what gets switched, so the whole slot appears or disappears with
        // its medal.
        const Ref<Node> slot = imgMedalArray[i]->OwnNode().Parent();
        slot->SetActive(false);
        // Comes after the hiding above, so a slot whose medal was taken off is cleared too.
        if (i >= medals.size()) continue;
        imgMedalArray[i]->RefreshShow(medals[i],
                                      {this,
                                       [slot](int placed) {
                                           // The slot is captured by value, so each report reaches
                                           // its own slot even if it comes after the loop has
                                           // moved on.
                                           if (slot) slot->SetActive(placed == 1);
                                       }},
                                      MedalSize);
    }
    // Counts the known medals only: an id dropped above does not use up one of the MaxMedals
    // places.
    objMedalAdd->SetActive(medals.Count() < MaxMedals);
}

void UIProfileInfoEditWindow::RefreshBrithday() {
    const int birthday = Info().birthday;
    // 0 stands for no birthday; without this exit it would be drawn as a real date.
    if (birthday == 0) {
        txtBrithday->SetText("^text_none");
        txtConstellation->SetText("^text_none");
        return;
    }
    const DateTime date = DateTime().AddSeconds(birthday);
    txtBrithday->SetLiteralText(Format("{} {},{}", date.ToString("MMM"), date.Day(), date.Year()));
    // The sign comes back as a text key and the label is set literally, so the key is resolved
    // here. A birthday of 29 February 2000 reads "Feb 29,2000" and packs to 229, inside Pisces'
    // 219 to 320.
    txtConstellation->SetLiteralText(TryText(GetConstellation(date.Month(), date.Day())));
}

void UIProfileInfoEditWindow::RefreshSign() {
    const std::string& sign = Info().personalSign;
    if (sign.empty()) {
        // The prompt is a text key and goes through SetText, while the player's own words below
        // are set literally and so are not looked up as a key.
        txtSign->SetText("^text_sign_input");
        txtSignWordCount->SetLiteralText(Format("0/{}", SignCounterMax));
        return;
    }
    txtSign->SetLiteralText(sign);
    txtSignWordCount->SetLiteralText(Format("{}/{}", Strings::Length16(sign), SignCounterMax));
}

void UIProfileInfoEditWindow::OnClickHead() {
    LogicMgr::Get()->m_headFrameLogic->ShowAvatarWindow({this, &UIProfileInfoEditWindow::RefreshHead});
}

void UIProfileInfoEditWindow::OnClickNickname() {
    UI::Get()->GetWindow<UIProfileRenameWindow>()->ShowWindow({this, &UIProfileInfoEditWindow::RefreshNickname});
}

void UIProfileInfoEditWindow::OnClickTitle() {
    UI::Get()->GetWindow<UITitleWindow>()->ShowWindow({this, &UIProfileInfoEditWindow::RefreshTitle});
}

void UIProfileInfoEditWindow::OnClickMedal() {
    UI::Get()->GetWindow<UIMedalWindow>()->ShowWindow(true, {this, &UIProfileInfoEditWindow::RefreshMedal});
}

void UIProfileInfoEditWindow::OnClickBirthday() {
    UI::Get()->GetWindow<UIProfileEditBirthdayWindow>()->ShowWindow({this, &UIProfileInfoEditWindow::RefreshBrithday});
}

void UIProfileInfoEditWindow::OnClickSign() {
    UI::Get()->GetWindow<UIProfileEditSignWindow>()->ShowWindow({this, &UIProfileInfoEditWindow::RefreshSign});
}

void UIProfileInfoEditWindow::OnClickLogin() {
    TATools::SendBtnClick("pf_sign_in");
    UI::Get()->ShowWindow<UILoginWindow>();
}

void UIProfileInfoEditWindow::OnClickLogout() {
    // Signing out is handed to the alert as a callback, so the click alone does not do it.
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_logout_title", "^text_logout_content",
                                                      {this, [] { UserData().OnLoginOut(); }});
}

void UIProfileInfoEditWindow::OnClickDeleteAccount() {
    UI::Get()->GetWindow<UIDeleteUserWindow>()->Show();
}

void UIProfileInfoEditWindow::OnClickClose() {
    Hide();
    // The callback is taken out of the member before it runs. It is therefore called once per
    // opening, and if it opens this window again, the new callback it sets is not wiped
    // afterwards.
    if (const Action<> hidden = std::exchange(m_hideCallback, {})) hidden();
}

void UIProfileInfoEditWindow::HandleEscape() {
    OnClickClose();
}

} // namespace Zandrel
