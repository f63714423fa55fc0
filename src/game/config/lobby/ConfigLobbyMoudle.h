#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// The built-in modules of the home page. Any other module name makes a custom module.
enum class MoudleName {
    Custom,
    TopBanner,
    TopCharts,
    ReleaseSchedule,
    RecommendedForYou,
    TicketFree,
    Category,
    MyBooks,
    YouMayAlsoLike
};
ENUM_NAMES(MoudleName, Custom, TopBanner, TopCharts, ReleaseSchedule, RecommendedForYou, TicketFree, Category, MyBooks,
           YouMayAlsoLike)

/// How a module draws its entries.
enum class MoudleType {
    None,
    TopBanner,
    TopCharts,
    Cover,
    Banner,
    ShortBanner,
    MiniBanner,
    MegaCover,
    MiniCover,
    MegaBanner
};
ENUM_NAMES(MoudleType, None, TopBanner, TopCharts, Cover, Banner, ShortBanner, MiniBanner, MegaCover, MiniCover,
           MegaBanner)

/// What a module's entries are.
enum class MoudleFunctionType { Book, SystemActivity, CustemActivity, Function, Category, Gift, None };
ENUM_NAMES(MoudleFunctionType, Book, SystemActivity, CustemActivity, Function, Category, Gift, None)

/// The kinds of the activity banner list.
enum class EFuncType { SystemActivity = 1, CustomActivity = 2, GeneralGift = 3, PopUp = 4 };
ENUM_NAMES(EFuncType, SystemActivity, CustomActivity, GeneralGift, PopUp)

/// One module of the home page: what it lists and how it looks. Days count from Monday, 1, to Sunday, 7, in UTC.
struct ConfigLobbyMoudle : ConfigRowAutoParse {
    void LinkInfo() override;

    MoudleType GetMoudleType() const { return moudleType; }
    MoudleName GetMoudleName() const { return moudle; }
    MoudleFunctionType GetMoudleFunctionType() const { return functionType; }
    bool IsBookMoudle() const { return isBook == 1; }
    bool IsCustomMoudle() const { return moudle == MoudleName::Custom; }
    bool IsSystemActivity() const { return !systemActivitys.empty(); }
    bool IsCustomActivity() const { return !customActivitys.empty(); }
    bool IsFunctions() const { return !functions.empty(); }
    bool IsGift() const { return !genrateGifts.empty(); }
    bool IsCategory() const { return moudle == MoudleName::Category; }
    /// The ids that the module's entries stand for, other than books.
    List<int> GetMoudleExtendIds() const;
    /// The picture of one entry; empty when the pictures do not pair with the ids.
    std::string GetImageName(int id) const;
    /// In the player's language.
    std::string GetTitle() const;
    bool ShowDayOfWeek() const;
    /// Whether the module has something to show now.
    bool IsEnable() const;

    std::string moudleId;
    std::string style;
    int limitShowCount = 0;
    List<int> systemActivitys;
    List<int> customActivitys;
    List<int> functions;
    List<std::string> functionImgs;
    List<int> genrateGifts;
    List<int> showDay;
    int subPageModel = 0;
    std::string title;
    int isBook = 0;
    FIELDS(ConfigLobbyMoudle, moudleId, style, limitShowCount, systemActivitys, customActivitys, functions,
           functionImgs, genrateGifts, showDay, subPageModel, title, isBook)

    /// Today's number, 1 Monday to 7 Sunday, on the service's clock read as UTC.
    static int TodayOfWeek();

private:
    const List<int>& ImageIds() const;

    MoudleType moudleType = MoudleType::None;
    MoudleName moudle = MoudleName::Custom;
    MoudleFunctionType functionType = MoudleFunctionType::None;
};

/// Which modules a player sees, by registration country and account day, and in which order.
struct ConfigLobbyMoudleCountry : ConfigRowAutoParse {
    void LinkInfo() override;

    bool Match(std::string_view countryCode, int lifeDay) const;
    bool MatchDefault(int lifeDay) const;

    std::string country;
    int lifeDay = 0;
    /// 0 for no end.
    int maxLifeDay = 0;
    int order = 0;
    int moudle = 0;
    FIELDS(ConfigLobbyMoudleCountry, country, lifeDay, maxLifeDay, order, moudle)

    List<std::string> countrys;
};

class ConfigLobbyMoudleCountryList : public TConfigList<ConfigLobbyMoudleCountry> {
public:
    /// The account day: the day of registration is day 1, in UTC.
    static int GetLifeDay();
    static std::string GetUserCountry();
    /// The rows of the player's country for this day; without any, the default rows. Never a mix.
    List<Shared<ConfigLobbyMoudleCountry>> FindLobbyMoudle() const;
    List<Shared<ConfigLobbyMoudleCountry>> FindLobbyMoudle(std::string_view country, int lifeDay) const;
};

class ConfigLobbyMoudleList : public TConfigList<ConfigLobbyMoudle> {
public:
    /// The player's modules in page order. Version 312 takes its own country table. A country row that names no
    /// module is logged and left out.
    List<Shared<ConfigLobbyMoudle>> FindMoudles(int version) const;
    Shared<ConfigLobbyMoudle> FindLobbyMoudle(int id) const { return Find(id); }
};

} // namespace Zandrel
