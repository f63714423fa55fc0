#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/ELoginProcess.h"

namespace Zandrel {

enum class ELoginType;
class DataOfficialBook;
struct BookExposureData;

/// How often in a row the game has returned to a chapter by itself.
struct LastIntoBookInfo {
    void ClearData();

    int bigBookId = 0;
    int chapterId = 0;
    int count = 0;
    FIELDS(LastIntoBookInfo, bigBookId, chapterId, count)
};

/// Signs in, decides what opens first, and reloads the game.
class LoginLogic : public SingletonObject<LoginLogic> {
public:
    // The boot's steps, in their order

    /// Starts the platform's services.
    void InitGame();
    void SendGetInit();
    /// With the stored account of the login type; failing that as the stored guest, or as a new one.
    void StartLogin();
    void BeforeToLobby(bool stayLoading);
    void EnterToLobby();

    /// Only ever raises the node.
    void SetLoginProgress(ELoginProcess value);
    ELoginProcess GetLoginNode() const;

    /// Signs out in memory, and boots again at the end of this frame.
    void Reload();
    void ReloadAsGuest();
    /// The version that the client runs, which an update may have raised.
    static std::string StoredVersion();
    /// Both in memory and for the next start.
    static void SetLoginType(ELoginType type);

    /// For the lobby, as it starts. Once a login this may open the guide, a choice of books or a book; the callback
    /// runs when nothing opens.
    void CheckLoginIntoBook(Action<> nothingCallback);
    /// Whether to return to the book being read. It counts the return.
    bool CanIntoBook();
    void ClearLastIntoBookInfo();
    void CloseUIStartWindow();

    /// Login requests since the last one that succeeded.
    int m_iLoginTryTimes = 0;
    /// The store has sent its products.
    bool m_bSubsInit = false;
    /// For the loading window of a book that opens straight after the login.
    std::string loadingTips;

    // The cover on the start window: its big book id, its global name, its title's position, and whether it has loaded
    int loadingBookId = 0;
    std::string showCover;
    int loadingPos = 0;
    bool completeBookCover = false;

private:
    using Book = Shared<DataOfficialBook>;

    bool OpenFirst();
    bool ResumeReading();
    void ContinueWithNothing();
    void IntoBookCallback(Book book);
    void DeepLinkBookCallback(Book book);
    void ResumeBookCallback(Book book);
    void SelectIntoBookCallback(Book book, Shared<BookExposureData> exposure);
    void Enter(const Book& book, const Shared<BookExposureData>& exposure, const std::string& openSource);

    ELoginProcess m_iLoginNode = ELoginProcess::Start;
    Action<> m_nothingCallback;
};

} // namespace Zandrel
