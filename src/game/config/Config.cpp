/*
 * Registers the game's configuration tables by name and loads them in two separate passes. The
 * constructor fills `m_tables` from the fields, and both public loads go through `LoadPass`, which
 * picks its tables by the prefix of their names. Within a pass all tables are loaded before the
 * first is linked. Creating the singleton also connects the engine's translation to the text
 * table.
 */
#include "game/config/Config.h"

#include "engine/text/Translation.h"
#include "game/config/Texts.h"
#include "game/config/core/ConfigTable.h"

namespace Zandrel {

Config::Config() {
// `#name` turns the field into its own name as text, so `TABLE(prop)` becomes `Add(prop, "prop")`
// and the two cannot drift apart.
#define TABLE(name) Add(name, #name)
    // The order of these lines is the order of loading and linking within each pass.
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
    // Its place among the downloaded tables does not matter: the prefix alone puts it in the
    // built-in pass.
    TABLE(resources_time_zone);
    TABLE(monthly_accum);
    TABLE(monthly_accum_extra);
    TABLE(monthly_accum_group);
    TABLE(ad_free);
#undef TABLE
}

void Config::OnCreated() {
    SingletonObject::OnCreated();
    // The mark is put back in front because the keys in the text table carry it. The lookup
    // happens at each call, so it needs the downloaded tables to be loaded by then.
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

// The comparison serves both passes: "resources_time_zone" has the prefix and is taken when
// `builtIn` is true, while "prop" lacks it and is taken when `builtIn` is false. No table is in
// both.
void Config::LoadPass(bool builtIn) {
    const auto names =
        m_tables.Keys().Filter([builtIn](const auto& name) { return name.starts_with("resources_") == builtIn; });
    // A table that fails is logged, and must not keep the game from starting.
    for (const std::string& name : names) Guarded([&] { m_tables[name]->Load(name); });
    // A loop of its own, so that a table can refer to rows of any other in the same pass, even one
    // loaded after it. A table whose loading failed is still asked to link.
    for (const std::string& name : names) Guarded([&] { m_tables[name]->LinkInfo(); });
}

} // namespace Zandrel
