#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

struct UserReadLinkLog;

/// Collects and sends the read-link log.
// TODO(lobby): idle.
class BookLogCollection : public SingletonObject<BookLogCollection> {
public:
    void OnAppPause();
    void OnAppResume();
    void OnReload();
    void AddBookLog(const UserReadLinkLog& log);
    void InitBookLog();
};

} // namespace Zandrel
