#include <algorithm>

#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/social/ChatRoomLogic.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/social/chat/UIChatRoomReportWindow.h"
#include "game/social/chat/UIChatRoomWindow.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/comments/UICommentMyWindow.h"
#include "game/social/comments/UICommentReportWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

constexpr int HarbourClock = 1013;
/// How the service numbers a story's edition in a language other than English.
constexpr int EditionsForEachBook = 100;

/// The Harbour Clock as the player's lobby knows it: its edition in their language where it has one.
int HarbourClockHere() {
    const int edition = HarbourClock * EditionsForEachBook + static_cast<int>(UserData().m_curLanguage.value());
    return BookData().GetBookDataById(edition, true) ? edition : HarbourClock;
}

/// Comments in a language other than English, as its readers would write them.
struct LocalComments {
    ELanguageType language;
    const char* first;
    const char* second;
};
constexpr LocalComments s_localComments[] = {
    {ELanguageType::FR, "Le chapitre de la tour m'a donné des frissons. Qui remonte l'horloge à minuit ?",
     "Je veux un livre entier sur le passeur."},
    {ELanguageType::RU, "От главы с часовой башней у меня мурашки. Кто заводит часы в полночь?",
     "Хочу целую книгу о паромщике."},
    {ELanguageType::SP, "El capítulo de la torre me puso los pelos de punta. ¿Quién da cuerda al reloj a medianoche?",
     "Quiero un libro entero sobre el barquero."},
    {ELanguageType::GE, "Beim Kapitel im Turm hatte ich Gänsehaut. Wer zieht die Uhr um Mitternacht auf?",
     "Ich will ein ganzes Buch über den Fährmann."},
    {ELanguageType::PO, "O capítulo da torre me deu arrepios. Quem dá corda no relógio à meia-noite?",
     "Quero um livro inteiro sobre o barqueiro."},
    {ELanguageType::ID, "Bab di menara itu bikin merinding. Siapa yang memutar jam itu tengah malam?",
     "Aku mau satu buku penuh tentang si tukang perahu."},
};

/// A book's list shows a player only the comments in their language: in another than English, two of its own.
void SeedLocalComments(Driver& driver) {
    const ELanguageType language = UserData().m_curLanguage.value();
    for (const LocalComments& local : s_localComments) {
        if (local.language != language) continue;
        const int number = static_cast<int>(language);
        const int book = HarbourClockHere();
        driver.Do(Format("service comment ava {} \"{}\" ago 82800 in {}", book, local.first, number));
        driver.Do(Format("service comment bram {} \"{}\" ago 79200 in {}", book, local.second, number));
    }
}

/// The seeded players and their comments and chat lines, once a run: each seeding adds its comments again, so that the
/// hot tab's first row and the room's lines would change from one picture to the next, or from one life to the next.
void SeedThreads(Driver& driver) {
    if (!FirstTimeThisRun(driver, "threads")) return;
    driver.Do("service seed players.txt");
    driver.Do("service seed threads.txt");
    SeedLocalComments(driver);
}

/// The Harbour Clock's seeded comments on the hot tab.
void ShowBookComments(Driver& driver) {
    SeedThreads(driver);
    UI::Get()->GetWindow<UICommentBookWindow>()->ShowWindow(HarbourClockHere(), ECommentFromType::BookDetails, 0, {});
    driver.Do("wait UICommentBookWindow");
    driver.Do("seconds 1");
}

/// The player's own comments, on the History tab.
void ShowMyComments(Driver& driver) {
    SeedThreads(driver);
    UI::Get()->GetWindow<UICommentMyWindow>()->ShowWindow();
    driver.Do("wait UICommentMyWindow");
    driver.Do("tap UICommentMyWindow/btnHistory");
    driver.Do("seconds 1");
}

/// Reporting the first comment on the hot tab, with a note begun.
void ShowCommentReport(Driver& driver) {
    ShowBookComments(driver);
    driver.Do("tap UICommentBookWindow/btnFeedback");
    driver.Do("wait UICommentReportWindow");
    driver.Do("tap UICommentReportWindow/inputField");
    driver.Do("type \"It gives away the ending of chapter nine.\"");
    driver.Do("seconds 1");
}

/// The player's own board in the liked order, the seven-reply comment among them.
void ShowMessageBoard(Driver& driver) {
    SeedThreads(driver);
    UI::Get()->GetWindow<UIMessageBoardWindow>()->ShowWindow(UserData().m_iUserID);
    driver.Do("wait UIMessageBoardWindow");
    driver.Do("seconds 2");
}

/// The chat room as its entry in the activity centre opens it: the join's answer shows the newest lines. The lines
/// are seeded only into an empty room, so that a journey may open it again after a restart.
void ShowChatRoom(Driver& driver) {
    LogicMgr::Get()->m_ChatRoomLogic->OnClickItem({});
    driver.Do("wait UIChatRoomWindow");
    driver.Do("seconds 1");
    const auto room = UI::Get()->FindWindow<UIChatRoomWindow>();
    if (room && room->RowCount() > 1) return;
    SeedThreads(driver);
    room->Hide();
    driver.Do("gone UIChatRoomWindow");
    LogicMgr::Get()->m_ChatRoomLogic->OnClickItem({});
    driver.Do("wait UIChatRoomWindow");
    driver.Do("seconds 2");
}

/// The menu of another's entry on the player's own board, which may delete it.
void ShowBoardMenu(Driver& driver) {
    ShowMessageBoard(driver);
    driver.Do("tap UIMessageBoardWindow/btnMenu");
    driver.Do("wait UIMessageBoardMenuWindow");
    driver.Do("seconds 1");
}

/// Experience of a level that writes in the chat room, as the room's journeys give the player.
constexpr int WritingExperience = 5100;

/// The player's level before the line menu was shown, given back afterwards for the pictures of a new player's room.
PlayerLevelData s_levelBeforeWriting;

/// The menu of another's line in the chat room. A line opens it only for a player who may write, so the player is
/// raised to such a level first, its reward claimed, that no level-up pop-up comes over the room.
void ShowChatReport(Driver& driver) {
    PlayerLevelLogic& level = *LogicMgr::Get()->m_PlayerLevelLogic;
    s_levelBeforeWriting = level.GetPlayerLevelData();
    level.GetPlayerLevelData().e = std::max(level.GetPlayerLevelData().e, WritingExperience);
    level.SetRewardLv();
    level.SetOldLevel();
    ShowChatRoom(driver);
    driver.Do("tap \"Bonjour tout le monde\"");
    driver.Do("wait UIChatRoomReportWindow");
    driver.Do("seconds 1");
}

void ForgetChatReport(Driver& driver) {
    PlayerLevelLogic& level = *LogicMgr::Get()->m_PlayerLevelLogic;
    level.GetPlayerLevelData() = s_levelBeforeWriting;
    level.SetOldLevel();
    if (const auto menu = UI::Get()->FindWindow<UIChatRoomReportWindow>()) menu->Hide();
    if (const auto room = UI::Get()->FindWindow<UIChatRoomWindow>()) room->Hide();
    driver.Do("gone UIChatRoomWindow");
}

const bool s_registeredSocial = GalleryEntry::Register({
    {"UICommentBookWindow", ShowBookComments, 2},
    {"UICommentMyWindow", ShowMyComments, 2},
    {"UICommentReportWindow", ShowCommentReport, 2},
    {"UIMessageBoardWindow", ShowMessageBoard, 2},
    {"UIChatRoomWindow", ShowChatRoom, 2},
    {"UIMessageBoardMenuWindow", ShowBoardMenu, 2},
    {"UIChatRoomReportWindow", ShowChatReport, 2, ForgetChatReport},
});

} // namespace
} // namespace Zandrel::Drive
