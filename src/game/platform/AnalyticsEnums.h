/*
 * Defines the fixed vocabulary of the analytics: event names, the values that go with them, and a
 * small record of how a book was opened. Most enums are followed by an ENUM_NAMES list that
 * repeats their enumerators, so that a value can be turned into its text; the two must be changed
 * together. TaskType and BindAccountType have no such list. TaskType is sent by number, so its
 * order matters: daily_task is 0 and welcome_back is 4, and an insertion would shift what follows.
 * The ad kinds are plain strings instead of an enum.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

// The names of these enumerators are what the analytics receive, so a misspelt one stays.

/// The events.
enum class TAEventName {
    // The numbers are implicit and start at 0. Inserting an event in the middle renumbers the
    // later ones but leaves their names as they were.
    switch_language,
    open_book_cover,
    add_favourite,
    cancel_favourite,
    goto_comment,
    click_reset_button,
    reset_chapter,
    reset_book,
    pull_down_cover,
    goto_lobby,
    open_chapter,
    chapter_loading,
    click_feedback,
    click_home_button,
    quit_chapter,
    click_setting,
    complete_chapter,
    account_bind,
    account_quit,
    account_login,
    app_loading,
    enter_rechargepage,
    // One event covers many buttons, which BtnName and TAButtonType tell apart. A new button
    // therefore needs an enumerator there and not an event here.
    click_button,
    total_read_time,
    book_music_setting,
    book_share,
    chapter_start,
    view_option,
    option_selected,
    show_ad,
    pop_slapface,
    click_slapface,
    show_popup,
    show_gift,
    click_banner,
    complete_task,
    task_reward,
    enter_ticket_free,
    sign_in,
    // Spelt this way on the receiving side as well: a corrected name would arrive as a different
    // event. The same holds for order_succeeded_scource, charge_sucess_new and
    // new_popup_gift_sucess_buy below.
    caculate_sign_reward,
    end_watch_ad,
    click_branch_plot,
    branch_plot_reward,
    collect_card_reward,
    battle_pass_reward,
    choose_option,
    open_next_chapter,
    category_tag,
    item_change,
    day_pass,
    open_fashion_room_clothes,
    open_fashion_room_background,
    fashion_room_unlock_cloth,
    show_gradient_pack,
    order_succeeded_scource,
    reading_recharge,
    charge_sucess_new,
    bf_loading,
    fashion_loading,
    show_limit_ad,
    show_window,
    br_click,
    br_claim,
    br_complete,
    local_push_set,
    local_push_click,
    buy_unlock_recommend_goods,
    new_popup_gift_window,
    new_popup_gift_click_buy,
    new_popup_gift_sucess_buy,
    day_first_login,
    use_old_book_save,
    save_error,
    chatroom_join,
    wardrobe_join,
    wardrobe_share,
    wardrobe_buy,
    book_link
};
// A macro cannot look up the members of an enum, so the whole list is written out a second time.
// An event that is added, removed or renamed above has to be changed here too.
ENUM_NAMES(TAEventName, switch_language, open_book_cover, add_favourite, cancel_favourite, goto_comment,
           click_reset_button, reset_chapter, reset_book, pull_down_cover, goto_lobby, open_chapter, chapter_loading,
           click_feedback, click_home_button, quit_chapter, click_setting, complete_chapter, account_bind, account_quit,
           account_login, app_loading, enter_rechargepage, click_button, total_read_time, book_music_setting,
           book_share, chapter_start, view_option, option_selected, show_ad, pop_slapface, click_slapface, show_popup,
           show_gift, click_banner, complete_task, task_reward, enter_ticket_free, sign_in, caculate_sign_reward,
           end_watch_ad, click_branch_plot, branch_plot_reward, collect_card_reward, battle_pass_reward, choose_option,
           open_next_chapter, category_tag, item_change, day_pass, open_fashion_room_clothes,
           open_fashion_room_background, fashion_room_unlock_cloth, show_gradient_pack, order_succeeded_scource,
           reading_recharge, charge_sucess_new, bf_loading, fashion_loading, show_limit_ad, show_window, br_click,
           br_claim, br_complete, local_push_set, local_push_click, buy_unlock_recommend_goods, new_popup_gift_window,
           new_popup_gift_click_buy, new_popup_gift_sucess_buy, day_first_login, use_old_book_save, save_error,
           chatroom_join, wardrobe_join, wardrobe_share, wardrobe_buy, book_link)

/// The buttons that `click_button` tells apart.
enum class BtnName {
    // Some names, such as search, also occur in other enums here. They do not clash, because each
    // enum class has its own scope, but the text alone does not tell which enum it came from.
    see_all,
    search,
    pf_my_bag,
    pf_achievement,
    pf_avatar_frame,
    pf_wardrobe,
    left_panel,
    left_panel_my_bag,
    left_panel_language,
    left_panel_comments,
    left_panel_messages,
    left_panel_settings,
    home,
    mybook,
    events,
    profile,
    inviting_share_1,
    inviting_share_2,
    inviting_share_3,
    welcome_package,
    branch_plot,
    branch_plot_description,
    daypass_buy,
    // Capitals are part of the name. This group mixes cases, even within itself (_buy but
    // _Activate), and the text goes out exactly so.
    Universal_Day_Pass_entrance,
    Universal_Day_Pass_buy,
    Universal_Day_Pass_Activate,
    whole_book_buy,
    // The trailing underscore belongs to the name, here and in buy_. whole_book_buy is a separate
    // enumerator and not a spelling of this one.
    whole_book_,
    buy_,
    Activity_description,
    SeeAll_Buyout_book,
    skip,
    fashion_room,
    fashion_room_recommended,
    fashion_room_limited,
    fashion_room_background,
    fashion_room_details,
    fashion_room_conceal,
    fashion_room_save,
    fashion_room_not_save,
    delete_mybook,
    Universal_Day_Pass_mybook,
    book_unlock,
    window_lobby,
    window_book,
    weekly_reward_icon,
    weekly_reward_bag,
    weekly_reward_task,
    acc_charge_num_get,
    acc_charge_num_claim,
    acc_charge_day_get,
    acc_charge_day_claim,
    seven_day_normal_task,
    seven_day_energy_task,
    seven_day_final_reward,
    challenge_task,
    end_next_chapter,
    close_new_limit_gift,
    ad_shop_item,
    rshop
};
// Must name the same buttons as the enum above, in the same spelling.
ENUM_NAMES(BtnName, see_all, search, pf_my_bag, pf_achievement, pf_avatar_frame, pf_wardrobe, left_panel,
           left_panel_my_bag, left_panel_language, left_panel_comments, left_panel_messages, left_panel_settings, home,
           mybook, events, profile, inviting_share_1, inviting_share_2, inviting_share_3, welcome_package, branch_plot,
           branch_plot_description, daypass_buy, Universal_Day_Pass_entrance, Universal_Day_Pass_buy,
           Universal_Day_Pass_Activate, whole_book_buy, whole_book_, buy_, Activity_description, SeeAll_Buyout_book,
           skip, fashion_room, fashion_room_recommended, fashion_room_limited, fashion_room_background,
           fashion_room_details, fashion_room_conceal, fashion_room_save, fashion_room_not_save, delete_mybook,
           Universal_Day_Pass_mybook, book_unlock, window_lobby, window_book, weekly_reward_icon, weekly_reward_bag,
           weekly_reward_task, acc_charge_num_get, acc_charge_num_claim, acc_charge_day_get, acc_charge_day_claim,
           seven_day_normal_task, seven_day_energy_task, seven_day_final_reward, challenge_task, end_next_chapter,
           close_new_limit_gift, ad_shop_item, rshop)

/// The lobby's entries, for the same event.
enum class TAButtonType {
    category,
    ranking,
    update,
    ticket_free,
    pf_sign_in,
    // Written without an underscore, unlike day_pass among the events and the book sources. The
    // spellings are not interchangeable: each is the name its own enum sends.
    daypass,
    update_tag,
    ranking_tag,
    gifts_new_user,
    gifts_ice_break,
    gifts_level,
    repurchase_gift,
    new_daypass_read
};
// Repeats the enum above and changes with it.
ENUM_NAMES(TAButtonType, category, ranking, update, ticket_free, pf_sign_in, daypass, update_tag, ranking_tag,
           gifts_new_user, gifts_ice_break, gifts_level, repurchase_gift, new_daypass_read)

/// Where a book's details were opened from.
enum class OpenBookSource {
    // Has the value 0, so a zero-initialised source reads as search and not as undefined, which is
    // 24. Code that does not know the source has to set undefined explicitly.
    search,
    new_banner,
    top_banner,
    recommended,
    finished_books,
    potential_starlet,
    must_read,
    now_trending,
    update,
    monthly_ranking,
    comments_ranking,
    ticket_free,
    category,
    favorites,
    finished,
    history,
    day_pass,
    reading_similar,
    reading_like,
    chapter_end_recommend,
    event_ticket_free,
    continue_read,
    message,
    news,
    undefined,
    // The shelf's sources carry their own prefix, which keeps shelf_top_banner apart from
    // top_banner and shelf_history from history.
    shelf_favorite,
    shelf_history,
    shelf_top_banner,
    shelf_readinglist,
    shelf_bottom,
    // The misspelling is part of the sent name; the events local_push_set and local_push_click are
    // spelt differently.
    lcoal_push,
    wardrobe
};
// These texts are also what OpenBookCoverSource::openSource holds, so a renamed source changes
// both the event values and that field.
ENUM_NAMES(OpenBookSource, search, new_banner, top_banner, recommended, finished_books, potential_starlet, must_read,
           now_trending, update, monthly_ranking, comments_ranking, ticket_free, category, favorites, finished, history,
           day_pass, reading_similar, reading_like, chapter_end_recommend, event_ticket_free, continue_read, message,
           news, undefined, shelf_favorite, shelf_history, shelf_top_banner, shelf_readinglist, shelf_bottom,
           lcoal_push, wardrobe)

/// Where a book was made a favourite.
enum class FavouriteChannel { cover, chapter_end, reading };
// A new channel has to be added both to the enum and to this list.
ENUM_NAMES(FavouriteChannel, cover, chapter_end, reading)

/// Where a gift's pop-up was opened from.
enum class GiftSource { BannerOffer, BannerEvent, LobbyPopup, Lobby, Shop, Game };
// Lobby and LobbyPopup are two different sources, as are the two banner ones. The texts keep this
// capitalisation, unlike the lower-case book sources.
ENUM_NAMES(GiftSource, BannerOffer, BannerEvent, LobbyPopup, Lobby, Shop, Game)

/// The gifts that belong to no activity.
enum class GiftName { PathUnlockGift, NormalGift };
// Covers just the gifts named by the enum; the text for an activity's gift has to come from
// elsewhere.
ENUM_NAMES(GiftName, PathUnlockGift, NormalGift)

/// The pages that sell.
enum class ShopType { VIP, STORE, DIAMOND_CARD };
// Sent in capitals, exactly as written.
ENUM_NAMES(ShopType, VIP, STORE, DIAMOND_CARD)

/// Sent by number.
enum class TaskType { daily_task, daily_task_live, good_choice, inviting, welcome_back };

// The numbers are given explicitly and leave a gap at 1004. An enumerator added after GOOGLE
// without a value would silently take 1004, so give each new one its own number. A cast from an
// integer is not checked and may yield a value that matches none of the three.
enum class BindAccountType { FACEBOOK = 1002, GOOGLE = 1003, APPLE = 1005 };

/// The kinds of ads.
struct AdType {
    // Each constant is a plain character pointer. Comparing two with == compares addresses, so
    // compare through std::string or std::string_view.
    static constexpr auto DailyTask = "DailyTask";
    // The text starts in lower case although the constant does not, as with VideoBig and
    // VideoTicket. VideoChoiceOption keeps its capital, so use the constants and do not derive the
    // text from their names.
    static constexpr auto VideoChapter = "videoChapter";
    static constexpr auto VideoBig = "videoBig";
    static constexpr auto VideoTicket = "videoTicket";
    static constexpr auto RewardUI = "RewardUI";
    // Contains a space, which no enumerator could, so this text could not come from an enum's
    // name.
    static constexpr auto InterstitialAd = "interstitial ad";
    static constexpr auto XXL = "XXL";
    static constexpr auto SafeError = "safe_error";
    static constexpr auto VideoChoiceOption = "VideoChoiceOption";
};

/// How the player came to a book's details.
struct OpenBookCoverSource {
    /// The name of an `OpenBookSource`.
    std::string openSource;
    /// The position in the list.
    std::string sequence;
    /// The layout strategy.
    int abTest = 0;
    // Empty unless set, like the two strings above; abTest starts at 0.
    std::string tag;
};

} // namespace Zandrel
