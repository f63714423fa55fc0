#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Unpacks the book that ships with the app, once, and files it in the roots as if it had been downloaded.
class InternalBookResMgr : public SingletonObject<InternalBookResMgr> {
public:
    static constexpr auto ReadyKey = "Internal_Book_Res_Ready";

    /// Awaited before any book is opened. After a failure the next call tries again, and until then the book's files
    /// are downloaded like any other's.
    Routine UnZipBookResources();
    bool IsReady() const;
    void SetReady(bool ready);

private:
    Routine TransResourcesToPersistPath(std::string bookName, bool& succeeded);
    static std::string UnpackFolderOf(const std::string& bookName);

    const List<std::string> internalResBookList = {"quillmere_vow_remake"};
};

} // namespace Zandrel
