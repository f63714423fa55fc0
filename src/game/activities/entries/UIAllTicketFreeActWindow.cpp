/*
 * Announces the all-ticket-free activity, either as running, with its full period, or as still to
 * come, with its start date. The title starts as plain text and gives way to a picture once one
 * has loaded, first in the player's language and then in English. The name of the picture
 * requested last is shared by the title methods, so that late answers can be told apart. The
 * button leads to the lobby's book shelf.
 */
#include "game/activities/entries/UIAllTicketFreeActWindow.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto LongDate = "yyyy/MM/dd";
constexpr auto TitleFolder = "lobby/common/ui_image/Activity/";
constexpr int TitlePriority = 255;

AllTicketFreeActLogic& Logic() {
    return *LogicMgr::Get()->m_AllTicketFreeActLogic;
}

} // namespace

REGISTER_COMPONENT(UIAllTicketFreeActWindow)

void UIAllTicketFreeActWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnGo->onClick.Add(this, &UIAllTicketFreeActWindow::OnClickGo);
}

void UIAllTicketFreeActWindow::ShowWindow() {
    const auto record = Logic().GetShow();
    // Without a record, or when the activity is not to be shown, the window hides itself, so a
    // caller need not check beforehand.
    if (!Logic().IsActivitiShow() || !record) return Hide();
    Show();
    // Chooses between the two content panels: just one is active, and only that one's time text is
    // written below.
    const bool running = record->IsValid();
    goContent->SetActive(running);
    preContent->SetActive(!running);
    const std::string start = UtilString::GetTimeFormat(record->startTime, LongDate);
    if (running) {
        goTimeText->SetText(
            Concat(Text("^text_duration_new"), start, "-", UtilString::GetTimeFormat(record->endTime, LongDate)));
        secondTipsText->SetText(Text("^text_all_ticketfree_title2"));
    } else {
        pretTimeText->SetText(start);
        secondTipsText->SetText(Format(Text("^text_all_ticketfree_title3"), start));
    }
    LoadTitle(record->extendParam);
}

void UIAllTicketFreeActWindow::LoadTitle(const std::string& name) {
    // Goes back to the text at each showing, so a picture from an earlier record does not stay
    // while the new one loads or if it fails.
    titleImg->GetNode()->SetActive(false);
    titleText->GetNode()->SetActive(true);
    // The name is the operator's: it may only pick a picture of the folder, never climb out of it.
    if (name.empty() || !ResourceHelpers::IsSafeName(name)) {
        // With the name cleared, an answer still on its way for an earlier picture no longer
        // matches and is dropped.
        titleImageName.clear();
        return;
    }
    // The title has words: the player's language has its edition beside the English one, as other such pictures do.
    const ELanguageType language = UserData().m_curLanguage.value();
    const std::string english = TitleFolder + name;
    // The language adds both a folder before the name and an ending after it; the English path has
    // neither. If the two come out equal, there is a single attempt.
    RequestTitle(Concat(TitleFolder, DataCenter::GetLanguageFolderName(language, false), name,
                        DataCenter::GetLanguage2LastName(language, false)),
                 english);
}

// Requests one picture and, if it is missing, calls itself once more with the English path in both
// arguments. As the two are then equal, a second failure ends the search and the title text stays.
void UIAllTicketFreeActWindow::RequestTitle(const std::string& path, const std::string& english) {
    titleImageName = path;
    FileSystemMgr::Get()->LoadFileFromLobby(
        path,
        {this,
         [this, path, english](const std::string&) {
             // The window may have asked for another title meanwhile; only the answer to the
             // latest request may change the picture.
             if (path != titleImageName) return;
             // Where the English is tried next, this one is only looked for.
             const Shared<Sprite> sprite = path != english ? ResLoader::FindSprite(path) : ResLoader::LoadSprite(path);
             if (!sprite) {
                 if (path != english) RequestTitle(english, english);
                 return;
             }
             // The text is hidden only after the sprite is set, so the title is not left blank on
             // the way.
             titleImg->SetSprite(sprite);
             titleImg->SetNativeSize();
             titleImg->GetNode()->SetActive(true);
             titleText->GetNode()->SetActive(false);
         }},
        TitlePriority);
}

void UIAllTicketFreeActWindow::OnClickGo() {
    if (const auto lobby = UI::Get()->FindVisibleWindow<UILobbyWindow>()) {
        // Drops any pending jump resume before the lobby changes to the book shelf.
        if (const auto jumps = LogicMgr::Get()->jumpLogic) jumps->ClearJumpResume();
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::BookShelf, false);
    }
    // Closes in either case, even when no lobby is visible to switch.
    Hide();
}

} // namespace Zandrel
