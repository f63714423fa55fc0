#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The scripts that the player has opened, kept on the device so that the service need not send them again.
class ScriptCache {
public:
    /// Empty for a chapter that is not there.
    static std::string Script(int bookId, int chapterId);
    /// What the service is to compare with its own; 0 asks it for the script.
    static int UpdateTime(int bookId, int chapterId);
    static void Store(int bookId, int chapterId, const std::string& script, int updateTime);
    /// A script that does not match its signature is reported, and fetched anew the next time.
    static void OpenBookMD5(int bookId, int chapterId, const std::string& script, int updateTime,
                            const std::string& sign);
};

} // namespace Zandrel
