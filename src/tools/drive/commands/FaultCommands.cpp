/*
 * Kills the client at a chosen frame and, in a later life, checks what survived. The plain check
 * decodes the story saves on the disk, then compares the account with a note kept in the home, and
 * the client's wallet and props with what the service answers. Comparisons with the service are
 * retried through TryUntil, as the two sides may need some frames to agree. The other two modes
 * look at the place where reading resumes and at purchases left in the store. A check reports by
 * throwing Failure, so the first mismatch ends the command.
 */
#include <map>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/interpreter/Reading.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"
#include "standin/ControlClient.h"
#include "standin/host/store/PhoneStore.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

// Paths are relative to the data folder, as ListFilesRecursively hands them out for it; an
// absolute path would fit neither form.
bool IsStorySave(const std::string& path) {
    return path.starts_with("Save/") || (path.starts_with("Persistence_") && path.ends_with(".cd"));
}

/// The story save of that file decoded; a save that does not parse fails.
Json ReadSave(const std::string& path) {
    // The two kinds of save are encoded differently: a file under "Save/" decodes to text that is
    // then parsed, an index decodes straight to Json. A decoder may throw or give nothing back,
    // and both end in a Failure that names the file.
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

// The decoded saves are dropped, since being readable is the whole test; ReadSave throws at the
// first that is not.
void CheckSaves() {
    for (const std::string& path : Files::ListFilesRecursively(Paths::Data()))
        if (IsStorySave(path)) ReadSave(path);
}

/// The account that the first check saw is kept in the home, so that later lives compare with it.
void CheckAccount(Driver& driver) {
    // The id is compared as text, just as it is stored. Id 0 is turned down before the file is
    // touched, so a client that is not signed in can never become the account that later lives are
    // measured against.
    const std::string file = Files::Join(driver.GetOptions().home, "faults-account");
    const std::string id = Concat(UserData().m_iUserID);
    if (UserData().m_iUserID == 0) throw Failure("nobody is signed in");
    if (!Files::Exists(file)) return Files::Write(file, id);
    if (const std::string before = Files::Read(file); before != id)
        throw Failure(Format("the player was account {} and is now {}", before, id));
}

// Each try reads the client's three amounts afresh and lets the service compare them, so a change
// still on its way can settle. The service's last reply is kept in why for the message.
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

/// Props by id with their counts, and head frames by id with 1, of entries not yet due; ids the client's tables do not
/// know are left out, as the client passes them over.
using Holdings = std::map<int, int>;

// An expiry of 0 or less means that the entry never runs out. With now at 1000, an expiry of 1001
// still counts and one of 1000 does not.
bool IsHeld(int propId, int expireTime, int now) {
    const Config& config = *Config::Get();
    const bool known = config.picture_frame->GetFrameById(propId) || config.prop->GetPropByPropType(propId);
    return known && (expireTime <= 0 || expireTime > now);
}

// Counts of a prop add up over its entries, so 2 and 3 of one id make 5. A head frame is either
// owned or not, so it stays at 1 however often or with whatever count it is listed.
void Hold(Holdings& holdings, int propId, int count) {
    if (Config::Get()->picture_frame->GetFrameById(propId)) {
        holdings[propId] = 1;
    } else {
        holdings[propId] += count;
    }
}

// Gives, for example, "7x2 12x1", in order of id because the map is sorted.
std::string Describe(const Holdings& holdings) {
    std::string text;
    for (const auto& [id, count] : holdings) text += Format("{}{}x{}", text.empty() ? "" : " ", id, count);
    return text.empty() ? "none" : text;
}

// Both lists go through the same filter and the same Hold, so it makes no difference to the result
// in which of them the client keeps an entry.
Holdings ClientHoldings(int now) {
    Holdings holdings;
    const DataCenterProp& props = PropData();
    for (const DataCenterProp::Entries* entries : {&props.m_lstProps, &props.m_lstHeadFrames})
        for (const Shared<DataProp>& prop : *entries)
            if (prop->propNum > 0 && IsHeld(prop->propId, prop->expireTime, now))
                Hold(holdings, prop->propId, prop->propNum);
    return holdings;
}

// Nothing is returned when the service does not answer with an array, which the caller must keep
// apart from an empty array, meaning that the player holds nothing.
std::optional<Holdings> ServiceHoldings(Driver& driver, int now) {
    const ControlClient::Result result = ControlClient::Send(driver.GetOptions().home, {"get", "user.propList"});
    const std::optional<Json> list = result.held ? Json::TryParse(result.text) : std::nullopt;
    if (!list || !list->IsArray()) return std::nullopt;
    Holdings holdings;
    for (const Json& entry : list->AsArray()) {
        const int id = entry["propId"].AsInt(), count = entry["propNum"].AsInt();
        if (count > 0 && IsHeld(id, entry.Contains("expireTime") ? entry["expireTime"].AsInt() : 0, now))
            Hold(holdings, id, count);
    }
    return holdings;
}

void CheckProps(Driver& driver) {
    Holdings client, service;
    const auto isEqual = [&] {
        // One reading of the time serves both sides; with two, an entry that ran out in between
        // would count on one side only.
        const int now = UtilTime::GetServerTime();
        client = ClientHoldings(now);
        const std::optional<Holdings> held = ServiceHoldings(driver, now);
        service = held.value_or(Holdings());
        // Without the test of held, a failed request would look like an empty list and match a
        // client that holds nothing.
        return held && client == service;
    };
    if (!driver.TryUntil(isEqual))
        throw Failure(Format("the client holds the props {} and the service {}", Describe(client), Describe(service)));
}

/// Where reading of the book's current chapter was last saved on the disk; 0 without a save.
int SavedPlaceOf(const std::string& globalName) {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList) {
        if (book->m_sGlobalName != globalName) continue;
        // The leading slash makes the folder's whole name count: "/12/" does not match inside
        // "/112/". The first file that fits is taken.
        const std::string file = Format("/{}/{}.save", book->m_iBigBookId,
                                        DataStoryBookRecord::ChapterKey(book->m_iId, book->GetCurChapterId()));
        for (const std::string& path : Files::ListFilesRecursively(Paths::Data()))
            if (path.starts_with("Save/") && path.ends_with(file)) {
                const Json save = ReadSave(path);
                // The save's keys are the enum's numbers written as text. A save without a numeric
                // index counts as place 0.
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
    // Read before the book is opened, so that a save written by the new reading cannot move the
    // mark.
    const int saved = SavedPlaceOf(book);
    driver.Do(Concat("open ", book));
    // A reference, so the condition below sees the index move from frame to frame.
    const StoryDataMgr& state = Reading::State();
    driver.RunUntil([&] { return state.cmdIndex >= saved; },
                    Format("reading to resume at line {} or later, not at {}", saved, state.cmdIndex), 1);
}

/// Every purchase that the store has charged must be granted and consumed by the game once it has come up again, so
/// that a kill anywhere between the sheet and the grant loses nothing paid.
void CheckPaid(Driver& driver) {
    // An empty listing is the sign that nothing is pending, and the game gets frames to reach it.
    const StandIn::PhoneStore& store = StandIn::PhoneStore::Get();
    if (!driver.TryUntil([&] { return store.Listing().empty(); }))
        throw Failure(Format("the store still holds purchases that the game has not granted:\n{}", store.Listing()));
}

void KillIn(Driver& driver, const Line& line) {
    const float frames = line.Number(0);
    // The bounds also keep the cast within int; a fraction is cut off, so 2.9 kills after 2
    // frames.
    if (frames < 1 || frames > 1e6f) throw Failure("a kill comes from 1 to a million frames later");
    driver.KillAfterFrames(static_cast<int>(frames));
}

void Intact(Driver& driver, const Line& line) {
    if (line.WordOr(0) == "resumes") return CheckResume(driver, line.Word(1));
    if (line.WordOr(0) == "paid") return CheckPaid(driver);
    // The account comes before wallet and props, whose comparison says little if another player is
    // signed in.
    CheckSaves();
    CheckAccount(driver);
    CheckWallet(driver);
    CheckProps(driver);
}

// Registration happens as this constant is initialised, when the program loads.
const bool s_registeredFaultCommands = Command::Register({
    {"kill-in", "FRAMES", "kills the client by SIGKILL that many frames later, in the middle of whatever runs then",
     KillIn},
    {"intact", "[resumes BOOK | paid]",
     "checks that every story save can be read, the player is the account of the first check and holds the "
     "service's diamonds, tickets, R coins, props and head frames; with resumes, opens the book and checks that "
     "reading comes back no further than its last save; with paid, that the store holds no purchase the game has "
     "not granted and consumed",
     Intact},
});

} // namespace
} // namespace Zandrel::Drive
