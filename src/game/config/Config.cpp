#include "game/config/Config.h"

#include "engine/text/Translation.h"
#include "game/config/WorldParam.h"
#include "game/config/activities/ConfigActivity.h"
#include "game/config/activities/ConfigBattlePass.h"
#include "game/config/activities/ConfigOnlineTime.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/config/ads/ConfigAdFree.h"
#include "game/config/ads/ConfigAdShop.h"
#include "game/config/ads/ConfigBaseAd.h"
#include "game/config/lobby/ConfigBookCover.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigJump.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/config/lobby/ConfigPopUp.h"
#include "game/config/offers/ConfigBreakIce.h"
#include "game/config/offers/ConfigBrokeUp.h"
#include "game/config/offers/ConfigExclusiveGift.h"
#include "game/config/offers/ConfigGeneralGift.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/config/offers/ConfigLifeGift.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigDiamondBank.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/shop/ConfigNewDiamondAdd.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/config/signin/ConfigSevenDaySigninLevel.h"
#include "game/config/signin/ConfigSignInReward.h"
#include "game/config/story/ConfigAdaptiveRead.h"
#include "game/config/story/ConfigOptionFB.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/config/tasks/ConfigBonusReward.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "game/config/tasks/ConfigInvite.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/config/texts/ConfigCacheBookName.h"
#include "game/config/texts/ConfigMulFAQ.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/config/texts/ConfigTimeZone.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/config/wardrobe/ConfigWardrobeItemDiscount.h"
#include "game/config/wardrobe/ConfigWardrobeMenu.h"
#include "game/config/wardrobe/ConfigWardrobeParam.h"

namespace Zandrel {

template <class Table>
void Config::Add(Shared<Table>& field, std::string_view name) {
    field = MakeShared<Table>();
    m_tables.Add(name, field);
}

Config::Config() {
#define TABLE(name) Add(name, #name)
    TABLE(world_param);
    TABLE(mul_language);
    TABLE(book_tag);
    TABLE(infull_config);
    TABLE(gift_config);
    TABLE(gift_306_config);
    TABLE(activity);
    TABLE(video_reward);
    TABLE(signin_reward);
    TABLE(cache_book_name);
    TABLE(resources_excerpt_language);
    TABLE(prop);
    TABLE(propUsage);
    TABLE(virtual_coin);
    TABLE(battle_pass);
    TABLE(rmoney_shop_config);
    TABLE(picture_frame);
    TABLE(diamond_bank);
    TABLE(gradient);
    TABLE(gradient_box);
    TABLE(puzzle_prop);
    TABLE(wheel_gift);
    TABLE(invite);
    TABLE(invite_task);
    TABLE(jump);
    TABLE(resources_book_cover);
    TABLE(mul_faq);
    TABLE(limit_time_task);
    TABLE(bonus_rewards);
    TABLE(accumulate_time_task);
    TABLE(exclusive_gift);
    TABLE(life_gift_config);
    TABLE(life_gift_box_config);
    TABLE(life_gift_box_weights_config);
    TABLE(ad_shop);
    TABLE(wardrobe_item_male);
    TABLE(wardrobe_item_female);
    TABLE(wardrobe_item_common);
    TABLE(wardrobe_item_discount);
    TABLE(wardrobe_menu);
    TABLE(wardrobe_param);
    TABLE(wardrobe_style);
    TABLE(wardrobe_tag);
    TABLE(ad_chapter_start);
    TABLE(ad_chapter_force);
    TABLE(ad_chapter_end);
    TABLE(ad_chapter_banner);
    TABLE(new_ad_diamond_shop);
    TABLE(new_ad_ticket_shop);
    TABLE(ad_tapjoy);
    TABLE(ad_reward_double);
    TABLE(new_ad_rcoin_shop);
    TABLE(new_user_guild);
    TABLE(new_shop_diamond_add);
    TABLE(new_break_ice);
    TABLE(broke_up);
    TABLE(option_feed_back);
    TABLE(general_gift_common);
    TABLE(general_gift_cyclic);
    TABLE(general_gift_once);
    TABLE(general_gift_operate);
    TABLE(popup_function);
    TABLE(popup_scene);
    TABLE(adaptive_read);
    TABLE(lobby_moudle_country);
    TABLE(lobby_moudle_country_312);
    TABLE(lobby_moudle);
    TABLE(player_level_exp);
    TABLE(player_level);
    TABLE(player_level_unlock);
    TABLE(seven_day_signin_back);
    TABLE(seven_day_signin_new);
    TABLE(seven_day_signin_loop);
    TABLE(seven_day_signin_level);
    TABLE(daily_task);
    TABLE(achievement_new);
    TABLE(head_sculpture);
    TABLE(wardrobe_guide);
    TABLE(resources_time_zone);
    TABLE(monthly_accum);
    TABLE(monthly_accum_extra);
    TABLE(monthly_accum_group);
    TABLE(ad_free);
#undef TABLE
}

void Config::OnCreated() {
    SingletonObject::OnCreated();
    Translation::SetTranslator([](std::string_view key) { return Text(Concat(Translation::KeyMark, key)); });
}

void Config::LoadResourcesConfig(const Action<>& action) {
    LoadPass(true);
    action();
}

void Config::Load(const Action<>& action) {
    LoadPass(false);
    action();
}

void Config::LoadPass(bool builtIn) {
    const auto names =
        m_tables.Keys().Filter([builtIn](const auto& name) { return name.starts_with("resources_") == builtIn; });
    // A table that fails is logged, and must not keep the game from starting.
    for (const std::string& name : names) Guarded([&] { m_tables[name]->Load(name); });
    for (const std::string& name : names) Guarded([&] { m_tables[name]->LinkInfo(); });
}

} // namespace Zandrel
