#include "game/config/Config.h"

#include "engine/text/Translation.h"
#include "game/config/WorldParam.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/config/lobby/ConfigBookCover.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigJump.h"
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/config/lobby/ConfigPopUp.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/story/ConfigAdaptiveRead.h"
#include "game/config/story/ConfigOptionFB.h"
#include "game/config/texts/ConfigCacheBookName.h"
#include "game/config/texts/ConfigMulFAQ.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/config/texts/ConfigTimeZone.h"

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
    // TODO(config): TABLE(infull_config);
    // TODO(config): TABLE(gift_config);
    // TODO(config): TABLE(gift_306_config);
    // TODO(config): TABLE(activity);
    // TODO(config): TABLE(video_reward);
    // TODO(config): TABLE(signin_reward);
    TABLE(cache_book_name);
    TABLE(resources_excerpt_language);
    TABLE(prop);
    TABLE(propUsage);
    TABLE(virtual_coin);
    // TODO(config): TABLE(battle_pass);
    TABLE(rmoney_shop_config);
    TABLE(picture_frame);
    // TODO(config): TABLE(diamond_bank);
    // TODO(config): TABLE(gradient);
    // TODO(config): TABLE(gradient_box);
    TABLE(puzzle_prop);
    // TODO(config): TABLE(wheel_gift);
    // TODO(config): TABLE(invite);
    // TODO(config): TABLE(invite_task);
    TABLE(jump);
    TABLE(resources_book_cover);
    TABLE(mul_faq);
    // TODO(config): TABLE(limit_time_task);
    // TODO(config): TABLE(bonus_rewards);
    // TODO(config): TABLE(accumulate_time_task);
    // TODO(config): TABLE(exclusive_gift);
    // TODO(config): TABLE(life_gift_config);
    // TODO(config): TABLE(life_gift_box_config);
    // TODO(config): TABLE(life_gift_box_weights_config);
    // TODO(config): TABLE(ad_shop);
    // TODO(config): TABLE(wardrobe_item_male);
    // TODO(config): TABLE(wardrobe_item_female);
    // TODO(config): TABLE(wardrobe_item_common);
    // TODO(config): TABLE(wardrobe_item_discount);
    // TODO(config): TABLE(wardrobe_menu);
    // TODO(config): TABLE(wardrobe_param);
    // TODO(config): TABLE(wardrobe_style);
    // TODO(config): TABLE(wardrobe_tag);
    // TODO(config): TABLE(ad_chapter_start);
    // TODO(config): TABLE(ad_chapter_force);
    // TODO(config): TABLE(ad_chapter_end);
    // TODO(config): TABLE(ad_chapter_banner);
    // TODO(config): TABLE(new_ad_diamond_shop);
    // TODO(config): TABLE(new_ad_ticket_shop);
    // TODO(config): TABLE(ad_tapjoy);
    // TODO(config): TABLE(ad_reward_double);
    // TODO(config): TABLE(new_ad_rcoin_shop);
    TABLE(new_user_guild);
    // TODO(config): TABLE(new_shop_diamond_add);
    // TODO(config): TABLE(new_break_ice);
    // TODO(config): TABLE(broke_up);
    TABLE(option_feed_back);
    // TODO(config): TABLE(general_gift_common);
    // TODO(config): TABLE(general_gift_cyclic);
    // TODO(config): TABLE(general_gift_once);
    // TODO(config): TABLE(general_gift_operate);
    TABLE(popup_function);
    TABLE(popup_scene);
    TABLE(adaptive_read);
    // TODO(lobby): TABLE(lobby_moudle_country);
    // TODO(lobby): TABLE(lobby_moudle_country_312);
    // TODO(lobby): TABLE(lobby_moudle);
    TABLE(player_level_exp);
    TABLE(player_level);
    TABLE(player_level_unlock);
    // TODO(config): TABLE(seven_day_signin_back);
    // TODO(config): TABLE(seven_day_signin_new);
    // TODO(config): TABLE(seven_day_signin_loop);
    // TODO(config): TABLE(seven_day_signin_level);
    // TODO(config): TABLE(daily_task);
    // TODO(config): TABLE(achievement_new);
    TABLE(head_sculpture);
    // TODO(config): TABLE(wardrobe_guide);
    TABLE(resources_time_zone);
    // TODO(config): TABLE(monthly_accum);
    // TODO(config): TABLE(monthly_accum_extra);
    // TODO(config): TABLE(monthly_accum_group);
    // TODO(config): TABLE(ad_free);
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
