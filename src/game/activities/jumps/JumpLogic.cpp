/*
 * Turns a promotion's jump text into an opened window and runs the caller's callback when that
 * window hides. The text is parsed into a kind and up to two parameters; books are then opened
 * here, while feature keys go to UIJumpLogic. A jump that can resume leaves its name in jumpName
 * and its callback in resumeCallback; ResumeJump matches the hiding window against that name and
 * uses the pair up. For books, Show comes before Jump, because the exposure it stores goes into
 * the click log and the details window.
 */
#include "game/activities/jumps/JumpLogic.h"

#include "game/activities/jumps/UIJumpLogic.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigJump.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/EBookCoverType.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {
namespace {

constexpr auto BookJumpName = "Book";
constexpr int FieldsWithExtra = 3;

// Text that is not a number reads as id 0.
int ReadBookId(const std::string& param) {
    return Numbers::ParseInt(param).value_or(0);
}

Shared<DataOfficialBook> FindBook(const std::string& param) {
    return DataCenter::Get() ? BookData().GetBookDataById(ReadBookId(param)) : nullptr;
}

} // namespace

// Both are defined here because the header only declares UIJumpLogic, and unique_ptr needs the
// full type to delete it.
JumpLogic::JumpLogic() : uiJumpLogic(std::make_unique<UIJumpLogic>()) {}
JumpLogic::~JumpLogic() = default;

Ref<JumpLogic> JumpLogic::GetInstance() {
    return LogicMgr::Get() ? LogicMgr::Get()->jumpLogic : Ref<JumpLogic>();
}

// Only the kind ignores case: "UI,SignIn" gives UI with the key "SignIn" kept as written. The
// extra field is kept for UI with exactly three fields, so "book,12,x" gives just "12".
std::optional<JumpLogic::Parsed> JumpLogic::Parse(const std::string& jumpText) {
    if (jumpText == "0") return std::nullopt;
    const auto fields = Strings::Split(jumpText, ",");
    const std::string kind = fields.empty() ? "" : Strings::ToLower(fields[0]);
    std::optional<JumpType> type;
    if (kind == "ui") type = JumpType::UI;
    if (kind == "game") type = JumpType::GAME;
    if (kind == "book") type = JumpType::BOOK;
    if (fields.size() < 2 || !type) {
        Log::Error("错误的打脸图跳转配置");
        return std::nullopt;
    }
    const bool hasExtra = *type == JumpType::UI && fields.size() == FieldsWithExtra;
    return Parsed{*type, fields[1], hasExtra ? fields[2] : ""};
}

bool JumpLogic::Show(const std::string& jumpText, const std::string& pageName) {
    const auto parsed = Parse(jumpText);
    return parsed && Show(parsed->type, parsed->param, parsed->extraParam, pageName);
}

bool JumpLogic::Show(JumpType type, const std::string& param, const std::string& extraParam,
                     const std::string& pageName) {
    if (type == JumpType::BOOK) ShowBook(param, pageName);
    return true;
}

bool JumpLogic::Jump(const std::string& jumpText, Action<> jumpCallback, Action<> backCallback) {
    const auto parsed = Parse(jumpText);
    return parsed &&
           Jump(parsed->type, parsed->param, parsed->extraParam, std::move(jumpCallback), std::move(backCallback));
}

bool JumpLogic::Jump(JumpType type, const std::string& param, const std::string& extraParam, Action<> jumpCallback,
                     Action<> backCallback) {
    // Stored before the switch because JumpBook takes its resume callback from the member.
    this->jumpCallback = jumpCallback;
    this->backCallback = backCallback;
    switch (type) {
        // An unknown book opens nothing, and the caller then tells the player so.
        case JumpType::BOOK: return JumpBook(param);
        case JumpType::UI: return JumpUI(param, extraParam, backCallback);
        case JumpType::GAME: return true;
    }
    return false;
}

bool JumpLogic::JumpUI(const std::string& key, const std::string& param, Action<> resumeCallback) {
    const bool opened = uiJumpLogic->Jump(key, param);
    if (!opened || notResumeList.Contains(key)) {
        // Without this, the callback of an earlier jump could run when some later window hides.
        this->resumeCallback = {};
        return opened;
    }
    jumpName = key;
    this->resumeCallback = std::move(resumeCallback);
    return true;
}

bool JumpLogic::JumpBook(const std::string& param) {
    const auto book = FindBook(param);
    if (!book) return false;
    const int bookId = book->m_iId;
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, bookId, m_bookExposure));
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [book](int, int& id, int& bigId) {
            id = book->m_iId;
            bigId = 0;
            return book;
        },
        1, 0, EnumName(EBookCoverType(0)), m_bookExposure, 0, "", {}, false);
    jumpName = BookJumpName;
    resumeCallback = backCallback;
    return true;
}

void JumpLogic::ShowBook(const std::string& param, const std::string& pageName) {
    const auto book = FindBook(param);
    if (!book) return;
    m_bookExposure = MakeShared<BookExposureData>(pageName, "", 0, book->m_iId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, book->m_iId, m_bookExposure));
}

void JumpLogic::SetJumpUI(const std::string& name) {
    jumpName = name;
}

void JumpLogic::PauseResume(bool isPause) {
    pause = isPause;
}

void JumpLogic::ResumeJump(const std::string& windowName) {
    if (pause || !Config::Get() || !Config::Get()->jump) return;
    std::string name = windowName;
    // A window named "UIShopWindow(Clone)" is looked up as "UIShopWindow"; the suffix is 7
    // characters long.
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    // A window the jump table does not list leaves the pending jump as it is; a listed one uses it
    // up below, whether it matches or not.
    if (!Config::Get()->jump->GetConfigJumpByName(name) || jumpName.empty() || !resumeCallback) return;
    // Several signs may lead to one window, as the shop's do: the pending jump is that window's when any of them is
    // in its name.
    const bool matches = Config::Get()->jump->values().Any(
        [&](const Shared<ConfigJump>& row) { return row->uiName == name && Strings::Contains(jumpName, row->sign); });
    // Copied and cleared first, since the callback may start a jump of its own, and clearing
    // afterwards would wipe that one out.
    const Action<> resume = resumeCallback;
    jumpName.clear();
    resumeCallback = {};
    if (matches) resume();
}

void JumpLogic::ClearResume() {
    // The name stays, but ResumeJump does nothing without a callback.
    resumeCallback = {};
}

void JumpLogic::ClearJumpResume() {
    resumeCallback = {};
}

} // namespace Zandrel
