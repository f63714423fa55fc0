#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class ActivityLogic;
class DataOfficialBook;
enum class EBookResUrlType;
enum class EFuncType;
enum class ELanguageType;
enum class MoudleFunctionType;
struct AppLoadingCover;
struct ConfigLobbyMoudle;
struct GetLobbyInfoControlRes;
struct LobbyRecommend292;
struct LobbySchedule;
struct UserInfoResDef;

/// The kinds of floating icon on the home page.
enum class LobbyFloatRedPointType {
    None,
    AccumOnlineTime,
    BonusRewards,
    WeeklyTask,
    SevenDayTask,
    LimitTask,
    Gift,
    UnlockPath,
    AccumulateChargeNum,
    AccumulateChargeDay,
    ChallengeTask,
    Chatroom,
    Wardrobe
};
ENUM_NAMES(LobbyFloatRedPointType, None, AccumOnlineTime, BonusRewards, WeeklyTask, SevenDayTask, LimitTask, Gift,
           UnlockPath, AccumulateChargeNum, AccumulateChargeDay, ChallengeTask, Chatroom, Wardrobe)

/// The model of the home page: the service's recommendation block, and every question that the page's modules ask of
/// it. Lists that the getters hand out are the block's own and may be replaced by the next block, so callers that
/// keep one keep it shared.
///
/// The block comes with the login's user information and with each lobby-information reply; the free books come only
/// with the first.
class NewLobbyLogic : public Object {
public:
    static constexpr std::string_view LOADING_COVER_PATH = "app_loading_cover_path";
    static constexpr std::string_view LOADING_COVER_ID = "app_loading_cover_id";
    static constexpr std::string_view LOADING_COVER_POS = "app_loading_cover_pos";
    static constexpr std::string_view LastRefreshKey = "last_refrsh_lobby_time";
    static constexpr std::string_view TopBannerKey = "top_banner_extend";
    static constexpr std::string_view FreeBookRedPointKey = "FreeBookRedPointData";

    NewLobbyLogic();

    void ParseNewLobbyInfo(const UserInfoResDef& res);
    void RefreshParseLobby(const GetLobbyInfoControlRes& res);
    /// Puts the book first in the top banner and remembers it for the language; -1 takes the remembered one.
    void UpdateTopBanner(int bookId);
    void SetRefreshLobbyTime(int time);
    /// Whether a calendar day (UTC) has passed since the last refresh.
    bool NeedRefreshLobby();
    /// Asks for fresh lobby data when it is due. The home page calls it every frame.
    void CheckRefreshLobby();
    /// The process has asked for lobby data once.
    static inline bool IsRefreshLobby = false;

    List<Shared<ConfigLobbyMoudle>> GetLobbyMoudles() const;
    bool IsBookMoudleEnable(const ConfigLobbyMoudle& moudle) const;

    // The block's lists themselves; empty ones before the first block.
    Shared<List<int>> GetTopBanners() const { return m_topBanner; }
    const List<int>& GetTrending() const;
    const List<int>& GetAllTimePopular() const;
    const List<LobbySchedule>& GetLobbySchedules() const;
    /// Limits of -1 take all.
    List<int> GetRecommand(int limit) const;
    List<int> GetTicketFree(int limit) const;
    /// Each book once, from the entries below the limit.
    List<int> GetScheduleIds(int limit) const;
    List<int> GetCustomMoudleBooks(std::string_view moudleId, int limit) const;
    const List<int>& GetFunctions(const ConfigLobbyMoudle& moudle) const;
    std::string GetFunctionsImgName(int functionId, const ConfigLobbyMoudle& moudle) const;
    void AddAllTimePopular(const List<int>& ids);
    List<int> GetReleaseDayList(int bookId) const;
    const LobbySchedule* GetLobbySchedule(int bookId) const;
    Shared<DataOfficialBook> ParseScheduleBook(int bookId) const;
    bool IsReleaseFinishBook(int bookId) const;
    /// The text key of a day, 0 Sunday to 6 Saturday.
    std::string GetDayString(int day) const;
    std::string GetBookTags(int tagId);
    Ref<ActivityLogic> GetActLogic(MoudleFunctionType type, int id) const;
    bool HasBanner(EFuncType type, int id) const;
    List<int> IsCommonMoudleEnble(const ConfigLobbyMoudle& moudle, EFuncType type) const;

    Shared<ConfigLobbyMoudle> GetTicketFreeMoudleConfig() const;
    bool IsTicketFreeEnable() const;
    /// The end of the running ticket-free period, or -1.
    int GetEndTicketFreeTime() const;
    std::string GetTikcetFreeRemainTimeStr() const;
    bool IsFreeBook(int bookId) const;
    void ShowFreeBookWindow();

    void UpdateLoadingBookCover(const Shared<AppLoadingCover>& cover);
    void UpdateTopBannerCoverLoading();
    /// Hands the remembered cover to the start window; false when none is remembered.
    bool SetAppLoadingCover();
    void DownLoadStaticCover(const std::string& globalName);
    void DownLoadSpineCover(const std::string& globalName);
    /// False for a kind that has no path here, and for a name that would leave the books' folder.
    static bool GetImagePath(const std::string& globalName, EBookResUrlType type, ELanguageType language,
                             std::string& path, bool inResources = false);

    // Switches on the home window, which do nothing while it does not exist.
    void HideLobbyWindow();
    void ShowLobbyWindow();
    void DisableTopBanenr();
    void EnableTopBanner();
    void RefreshLobbyCaseFloat(LobbyFloatRedPointType type);
    void RefreshLobbyCasePanel();

    Shared<LobbyRecommend292> newRecommend292;
    List<int> oriTopBanners;
    bool m_forceRefreshLobby = false;
    /// The calendar day (UTC) of the last refresh, in the server's seconds from its start to the next day's, and the
    /// player it is of: within it no refresh is due, and the saved time need not be read again.
    struct RefreshDay {
        int user = 0;
        int64_t start = 0, end = 0;
    };
    std::optional<RefreshDay> m_refreshDay;
    bool useTopBannerLoading = false;

private:
    void TakeBlock(const Shared<LobbyRecommend292>& block);

    Shared<List<int>> m_topBanner;
    Dict<int, std::string> bookTagsDic;
    ELanguageType curLan;
    Dict<int, std::string> dayDic;
};

} // namespace Zandrel
