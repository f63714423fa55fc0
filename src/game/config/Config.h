/*
 * Gives the whole program one place to reach the configuration tables, through typed fields on a
 * singleton. The table classes are only declared here, so including this header does not pull in
 * their definitions. Each table is reachable in two ways, by its typed field and by its name in
 * `m_tables`, which the loading passes use. The built-in tables are loaded by one call and the
 * downloaded ones by another, and a table should be read only after its own call has run.
 */
#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

// Declarations are enough for the `Shared` fields below. Code that calls into a table needs the
// full class, and so does the source file that instantiates `Add` for it.
class ConfigAchievementNewList;
class ConfigActivityList;
class ConfigAdFreeDic;
class ConfigAdShopList;
class ConfigAdaptiveReadList;
// One class for nine of the tables below, all of them about advertisements.
class ConfigBaseAdList;
class ConfigBattlePassList;
class ConfigBonusRewardDic;
class ConfigBookCoverList;
class ConfigBookTagList;
class ConfigBreakIceList;
class ConfigBrokeUpList;
class ConfigCacheBookNameList;
class ConfigDailyTaskList;
class ConfigDiamondBankList;
class ConfigExcerptLanguageList;
class ConfigExclusiveGiftList;
class ConfigFrameList;
class ConfigGeneralGiftCommonList;
class ConfigGeneralGiftCyclicList;
class ConfigGeneralGiftOnceList;
class ConfigGeneralGiftOperateList;
class ConfigGift306List;
class ConfigGiftList;
class ConfigGradientBoxList;
class ConfigGradientList;
class ConfigHeadSculptureList;
class ConfigInfullList;
class ConfigInviteList;
class ConfigInviteTaskList;
class ConfigJumpList;
class ConfigLifeGiftBoxDic;
class ConfigLifeGiftBoxWeightsList;
class ConfigLifeGiftDic;
class ConfigLimitTaskList;
class ConfigLobbyMoudleCountryList;
class ConfigLobbyMoudleList;
class ConfigMonthlyAccumExtraList;
class ConfigMonthlyAccumGroupList;
class ConfigMonthlyAccumList;
class ConfigMulFAQList;
class ConfigMulLanguageDic;
class ConfigNewDiamondAddList;
class ConfigNewUserGuildList;
class ConfigOnlineTimeList;
class ConfigOptionFBList;
class ConfigPlayerLevelExpList;
class ConfigPlayerLevelList;
class ConfigPlayerLevelUnlockList;
class ConfigPopUpFunctionList;
class ConfigPopUpSceneList;
class ConfigPropList;
class ConfigPropUsageList;
class ConfigPuzzlePropList;
class ConfigRMoneyShopList;
class ConfigSevenDaySignInLoopList;
class ConfigSevenDaySigninLevelList;
class ConfigSevenDaySingInList;
class ConfigSignInRewardList;
class ConfigTimeZoneList;
class ConfigVideoRewardList;
class ConfigVirtualCoinList;
class ConfigWardrobeGuideDic;
class ConfigWardrobeItemCommonDic;
class ConfigWardrobeItemDiscountDic;
class ConfigWardrobeItemFemaleDic;
class ConfigWardrobeItemMaleDic;
class ConfigWardrobeMenuList;
class ConfigWardrobeParamDic;
class ConfigWardrobeStyleDic;
class ConfigWardrobeTagDic;
class ConfigWheelGiftList;
class ConfigWorldParamDic;
// The common base through which `LoadPass` calls `Load` and `LinkInfo` without knowing the type of
// a table.
class IConfigList;

/// Owns the configuration tables, each named after its file. Include a table's own header to use it:
///
///     Config::Get()->resources_time_zone->GetOffsetHour(country)
///
/// "Texts.h" and "WorldParam.h" have shorter ways to the two that are read most.
class Config : public SingletonObject<Config> {
public:
    // Registers every field below under its own name. Filling the tables with rows is left to the
    // two loads.
    Config();

    /// Loads, then links, the tables built into the program: those whose names begin with "resources_".
    void LoadResourcesConfig(const Action<>& action = {});
    /// The same for the downloaded tables. Both have finished, and called the action, when they return.
    void Load(const Action<>& action = {});

    /// Every table by its name, in the order of loading.
    const Dict<std::string, Shared<IConfigList>>& Tables() const { return m_tables; }

    // The name of a field is also the name of its table, so renaming one changes which file is
    // asked for. A new table needs its field here, its line in the constructor, and an
    // instantiation of `Add` if its class is new.
    Shared<ConfigWorldParamDic> world_param;
    // Comes with the downloaded tables, so texts from it are not there until `Load` has run.
    Shared<ConfigMulLanguageDic> mul_language;
    Shared<ConfigBookTagList> book_tag;
    Shared<ConfigInfullList> infull_config;
    Shared<ConfigGiftList> gift_config;
    Shared<ConfigGift306List> gift_306_config;
    // Can hold several rows for one activity type; `GetConfigByType` settles which of them counts.
    Shared<ConfigActivityList> activity;
    Shared<ConfigVideoRewardList> video_reward;
    Shared<ConfigSignInRewardList> signin_reward;
    Shared<ConfigCacheBookNameList> cache_book_name;
    // Built in, and therefore usable after `LoadResourcesConfig` alone. `ExcerptText` reads it.
    Shared<ConfigExcerptLanguageList> resources_excerpt_language;
    Shared<ConfigPropList> prop;
    Shared<ConfigPropUsageList> propUsage;
    Shared<ConfigVirtualCoinList> virtual_coin;
    Shared<ConfigBattlePassList> battle_pass;
    Shared<ConfigRMoneyShopList> rmoney_shop_config;
    Shared<ConfigFrameList> picture_frame;
    Shared<ConfigDiamondBankList> diamond_bank;
    Shared<ConfigGradientList> gradient;
    Shared<ConfigGradientBoxList> gradient_box;
    // `GetPuzzleById` searches this one by the `propId` of its rows.
    Shared<ConfigPuzzlePropList> puzzle_prop;
    Shared<ConfigWheelGiftList> wheel_gift;
    Shared<ConfigInviteList> invite;
    Shared<ConfigInviteTaskList> invite_task;
    Shared<ConfigJumpList> jump;
    // The second of the three built-in tables; `resources_time_zone` further down is the third.
    Shared<ConfigBookCoverList> resources_book_cover;
    Shared<ConfigMulFAQList> mul_faq;
    Shared<ConfigLimitTaskList> limit_time_task;
    Shared<ConfigBonusRewardDic> bonus_rewards;
    // The class is named after online time, not after the table. The `condition` of a row is in
    // minutes.
    Shared<ConfigOnlineTimeList> accumulate_time_task;
    Shared<ConfigExclusiveGiftList> exclusive_gift;
    Shared<ConfigLifeGiftDic> life_gift_config;
    Shared<ConfigLifeGiftBoxDic> life_gift_box_config;
    Shared<ConfigLifeGiftBoxWeightsList> life_gift_box_weights_config;
    Shared<ConfigAdShopList> ad_shop;
    Shared<ConfigWardrobeItemMaleDic> wardrobe_item_male;
    Shared<ConfigWardrobeItemFemaleDic> wardrobe_item_female;
    Shared<ConfigWardrobeItemCommonDic> wardrobe_item_common;
    Shared<ConfigWardrobeItemDiscountDic> wardrobe_item_discount;
    Shared<ConfigWardrobeMenuList> wardrobe_menu;
    Shared<ConfigWardrobeParamDic> wardrobe_param;
    Shared<ConfigWardrobeStyleDic> wardrobe_style;
    Shared<ConfigWardrobeTagDic> wardrobe_tag;
    // From here to `new_ad_rcoin_shop` the fields share one type, so the compiler will not notice
    // if two of them are mixed up.
    Shared<ConfigBaseAdList> ad_chapter_start;
    Shared<ConfigBaseAdList> ad_chapter_force;
    Shared<ConfigBaseAdList> ad_chapter_end;
    Shared<ConfigBaseAdList> ad_chapter_banner;
    Shared<ConfigBaseAdList> new_ad_diamond_shop;
    Shared<ConfigBaseAdList> new_ad_ticket_shop;
    Shared<ConfigBaseAdList> ad_tapjoy;
    Shared<ConfigBaseAdList> ad_reward_double;
    Shared<ConfigBaseAdList> new_ad_rcoin_shop;
    Shared<ConfigNewUserGuildList> new_user_guild;
    Shared<ConfigNewDiamondAddList> new_shop_diamond_add;
    Shared<ConfigBreakIceList> new_break_ice;
    Shared<ConfigBrokeUpList> broke_up;
    Shared<ConfigOptionFBList> option_feed_back;
    Shared<ConfigGeneralGiftCommonList> general_gift_common;
    Shared<ConfigGeneralGiftCyclicList> general_gift_cyclic;
    Shared<ConfigGeneralGiftOnceList> general_gift_once;
    Shared<ConfigGeneralGiftOperateList> general_gift_operate;
    Shared<ConfigPopUpFunctionList> popup_function;
    Shared<ConfigPopUpSceneList> popup_scene;
    Shared<ConfigAdaptiveReadList> adaptive_read;
    // This table and the next have the same row type but are loaded from separate files; a change
    // to the class affects both.
    Shared<ConfigLobbyMoudleCountryList> lobby_moudle_country;
    Shared<ConfigLobbyMoudleCountryList> lobby_moudle_country_312;
    Shared<ConfigLobbyMoudleList> lobby_moudle;
    Shared<ConfigPlayerLevelExpList> player_level_exp;
    Shared<ConfigPlayerLevelList> player_level;
    Shared<ConfigPlayerLevelUnlockList> player_level_unlock;
    // Shares its class with `seven_day_signin_new`, while the loop and level tables have classes
    // of their own.
    Shared<ConfigSevenDaySingInList> seven_day_signin_back;
    Shared<ConfigSevenDaySingInList> seven_day_signin_new;
    Shared<ConfigSevenDaySignInLoopList> seven_day_signin_loop;
    Shared<ConfigSevenDaySigninLevelList> seven_day_signin_level;
    Shared<ConfigDailyTaskList> daily_task;
    Shared<ConfigAchievementNewList> achievement_new;
    Shared<ConfigHeadSculptureList> head_sculpture;
    Shared<ConfigWardrobeGuideDic> wardrobe_guide;
    Shared<ConfigTimeZoneList> resources_time_zone;
    Shared<ConfigMonthlyAccumList> monthly_accum;
    Shared<ConfigMonthlyAccumExtraList> monthly_accum_extra;
    Shared<ConfigMonthlyAccumGroupList> monthly_accum_group;
    Shared<ConfigAdFreeDic> ad_free;

private:
    // Runs the base class's part first, then installs the translator for the engine's texts.
    void OnCreated() override;

    // Only declared here. The source files next to the table classes instantiate it explicitly for
    // each type, which keeps those classes out of this header. A table class without such a line
    // compiles in the constructor but fails to link.
    template <class Table>
    void Add(Shared<Table>& field, std::string_view name);
    // Loads and links one of the two groups: with true the tables whose names begin with
    // "resources_", with false all the others.
    void LoadPass(bool builtIn);

    // Shares each table with its typed field, so rows loaded through this dictionary are seen
    // through the field as well.
    Dict<std::string, Shared<IConfigList>> m_tables;
};

} // namespace Zandrel
