/*
 * Keeps the script of an opened chapter in the saved preferences, next to its update time, and
 * checks a script against the signature that came with it. The time decides whether the stored
 * copy still counts. A mismatch sets it to 0 and leaves the text in place, so the next opening
 * asks for the script again.
 */
#include "game/reader/opening/ScriptCache.h"

#include "engine/io/Settings.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

constexpr int WrongScriptSignature = 2;

// The separators keep book 1, chapter 23 apart from book 12, chapter 3: name_1_23_ against
// name_12_3_.
std::string Key(std::string_view name, int bookId, int chapterId) {
    return Format("{0}_{1}_{2}_", name, bookId, chapterId);
}

void SetUpdateTime(int bookId, int chapterId, int updateTime) {
    ISavedPrefs::SetInt(Key(ISavedPrefs::OpenBookUpdateTime, bookId, chapterId), updateTime, true);
}

} // namespace

std::string ScriptCache::Script(int bookId, int chapterId) {
    return ISavedPrefs::GetString(Key(ISavedPrefs::OpenBookScript, bookId, chapterId), true);
}

int ScriptCache::UpdateTime(int bookId, int chapterId) {
    return ISavedPrefs::GetInt(Key(ISavedPrefs::OpenBookUpdateTime, bookId, chapterId), 0, true);
}

void ScriptCache::Store(int bookId, int chapterId, const std::string& script, int updateTime) {
    ISavedPrefs::SetString(Key(ISavedPrefs::OpenBookScript, bookId, chapterId), script, true);
    SetUpdateTime(bookId, chapterId, updateTime);
}

void ScriptCache::OpenBookMD5(int bookId, int chapterId, const std::string& script, int updateTime,
                              const std::string& sign) {
    // The digest covers the script followed by the scriptCheck setting; the comparison ignores the
    // case of its letters.
    const std::string digest = UtilString::MD5Encode(script + Settings::Text("scriptCheck"));
    if (Strings::EqualsIgnoreCase(digest, sign)) return;
    HttpMsgReq::SendReadBookExceptionReq(WrongScriptSignature,
                                         Format("{0}-{1}-{2}-{3}-{4}", bookId, chapterId, updateTime, digest, sign));
    SetUpdateTime(bookId, chapterId, 0);
}

} // namespace Zandrel
