#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/net/records/books/ReadLogRecords.h"

namespace Zandrel {

/// Collects the read-link entries and sends them in batches, at most one message every `DELAY_TIME` seconds of real
/// time. Entries that are pending when the app goes to the background are kept in the player's settings, so that the
/// next login sends them if the app is killed meanwhile.
///
/// It collects from `InitBookLog` (after the login's user information) until `OnReload`; entries given outside that
/// span are dropped.
class BookLogCollection : public SingletonObject<BookLogCollection> {
public:
    static constexpr float DELAY_TIME = 5.0f;
    /// The per-user setting that holds the entries saved at the last pause, as a JSON array.
    static constexpr std::string_view SavedLogKey = "bookLogCollection";

    /// Saves the pending entries; in the reading scene also an exit and an upload entry for the open book.
    void OnAppPause();
    /// Forgets what the pause saved, and sends the pending entries at once.
    void OnAppResume();
    /// Saves as on a pause, then stops collecting until the next login.
    void OnReload();
    void AddBookLog(const UserReadLinkLog& log);
    /// Starts collecting and sends what the last run saved.
    void InitBookLog();
    /// Sends every pending entry in one message.
    void SendBookLog();

    const List<UserReadLinkLog>& Pending() const { return listBookLog; }
    bool IsCollecting() const { return isStarSendLog; }

protected:
    void OnFrame() override;

private:
    void SaveForLater();
    List<UserReadLinkLog> ExitEntriesOfOpenBook() const;

    bool isStarSendLog = false;
    List<UserReadLinkLog> listBookLog;
    double i_time = 0;
    bool isSend = false;
};

} // namespace Zandrel
