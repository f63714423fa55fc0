#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/interpreter/Reading.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"
#include "standin/ControlClient.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

bool IsStorySave(const std::string& path) {
    return path.starts_with("Save/") || (path.starts_with("Persistence_") && path.ends_with(".cd"));
}

/// The story save of that file decoded; a save that does not parse fails.
Json ReadSave(const std::string& path) {
    const std::string bytes = Files::Read(Files::Join(Paths::Data(), path));
    std::optional<Json> json;
    try {
        json = path.starts_with("Save/") ? Json::TryParse(DataLocalRecord::DecodeSaveFile(bytes))
                                         : DataLocalRecord::DecodeIndex(bytes);
    } catch (const std::exception& error) {
        throw Failure(Format("the save {} cannot be read: {}", path, error.what()));
    }
    if (!json) throw Failure(Format("the save {} cannot be read", path));
    return *json;
}

void CheckSaves() {
    for (const std::string& path : Files::ListFilesRecursively(Paths::Data()))
        if (IsStorySave(path)) ReadSave(path);
}

/// The account that the first check saw is kept in the home, so that later lives compare with it.
void CheckAccount(Driver& driver) {
    const std::string file = Files::Join(driver.GetOptions().home, "faults-account");
    const std::string id = Concat(UserData().m_iUserID);
    if (UserData().m_iUserID == 0) throw Failure("nobody is signed in");
    if (!Files::Exists(file)) return Files::Write(file, id);
    if (const std::string before = Files::Read(file); before != id)
        throw Failure(Format("the player was account {} and is now {}", before, id));
}

void CheckWallet(Driver& driver) {
    std::string why;
    const auto isEqual = [&] {
        const ControlClient::Result result =
            ControlClient::Send(driver.GetOptions().home, {"expect", Concat("user.diamond=", UserData().GetDiamond()),
                                                           Concat("user.ticket=", UserData().GetTicket()),
                                                           Concat("user.rMoney=", UserData().GetRMoney())});
        why = result.text;
        return result.held;
    };
    if (!driver.TryUntil(isEqual))
        throw Failure(Format("the client holds {} diamonds, {} tickets and {} R coins, and the service says: {}",
                             UserData().GetDiamond(), UserData().GetTicket(), UserData().GetRMoney(), why));
}

/// Where reading of the book's current chapter was last saved on the disk; 0 without a save.
int SavedPlaceOf(const std::string& globalName) {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList) {
        if (book->m_sGlobalName != globalName) continue;
        const std::string file = Format("/{}/{}.save", book->m_iBigBookId,
                                        DataStoryBookRecord::ChapterKey(book->m_iId, book->GetCurChapterId()));
        for (const std::string& path : Files::ListFilesRecursively(Paths::Data()))
            if (path.starts_with("Save/") && path.ends_with(file)) {
                const Json save = ReadSave(path);
                const Json* index = save.Find(Concat(int(StoryDataMgr::ESaveKeyIndex::cmdIndex)));
                return index && index->IsNumber() ? index->AsInt() : 0;
            }
        return 0;
    }
    throw Failure(Format("there is no book \"{}\"", globalName));
}

/// After a kill, the place that the reader comes back to must not lie before the last one that was saved.
void CheckResume(Driver& driver, const std::string& book) {
    driver.Do("lobby");
    const int saved = SavedPlaceOf(book);
    driver.Do(Concat("open ", book));
    const StoryDataMgr& state = Reading::State();
    driver.RunUntil([&] { return state.cmdIndex >= saved; },
                    Format("reading to resume at line {} or later, not at {}", saved, state.cmdIndex), 1);
}

void KillIn(Driver& driver, const Line& line) {
    const float frames = line.Number(0);
    if (frames < 1 || frames > 1e6f) throw Failure("a kill comes from 1 to a million frames later");
    driver.KillAfterFrames(static_cast<int>(frames));
}

void Intact(Driver& driver, const Line& line) {
    if (line.WordOr(0) == "resumes") return CheckResume(driver, line.Word(1));
    CheckSaves();
    CheckAccount(driver);
    CheckWallet(driver);
}

const bool s_registeredFaultCommands = Command::Register({
    {"kill-in", "FRAMES", "kills the client by SIGKILL that many frames later, in the middle of whatever runs then",
     KillIn},
    {"intact", "[resumes BOOK]",
     "checks that every story save can be read, the player is the account of the first check and holds the "
     "service's diamonds, tickets and R coins; with resumes, opens the book and checks that reading comes back no "
     "further "
     "than its last save",
     Intact},
});

} // namespace
} // namespace Zandrel::Drive
