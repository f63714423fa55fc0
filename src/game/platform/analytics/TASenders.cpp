/*
 * Turns what happens in the game into analytics reports. The senders gather their values into
 * properties and pass them to `Track` for an event, `UserSet` for a property of the user or
 * `UserAdd` for a running total. Many start from shared fields, such as those of
 * `GetBaseBookEvent`, and add their own. Event names come from `TAEventName`, and the keys go out
 * exactly as spelt here, so correcting a spelling would start a new property beside the old one.
 */
#include "game/interpreter/BookScriptCmd.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/ELoginProcess.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/script/parsers/BookScriptParser_SelectBranchOption.h"
#include "game/shop/EVipSourceType.h"

namespace Zandrel {

using enum TAEventName;

// The account, the boot and the user's properties

void TATools::SendLogin(int userId) {
    // The account is set before the two reports, so that they belong to the player who has just
    // logged in.
    Login(userId);
    Track(account_login);
    SendUserActive();
}

// The bind type goes out as its number, so reordering the enumerators would change what earlier
// reports mean.
void TATools::SendBindAccount(BindAccountType type, const std::string& userName) {
    Track(account_bind, {{"bind_type", int(type)}});
}

void TATools::SendLoginOutAccount(BindAccountType type) {
    Track(account_quit, {{"bind_type", int(type)}});
}

void TATools::SendSwitchLanguage(const std::string& before, const std::string& after) {
    Track(switch_language, {{"original_language", before}});
}

// The step goes out by its enumerator's name, so renaming one changes the reported value.
void TATools::SendAppLoadingStep(ELoginProcess step, float duration) {
    Track(app_loading, {{"app_loading_step", EnumName(step)}, {"app_loading_duration", duration}});
}

void TATools::SendLocalPushSet() {
    Track(local_push_set);
}

void TATools::SendLocalPushClick() {
    Track(local_push_click);
}

// Sends the server's time, not the device's, so a wrongly set clock does not distort it.
void TATools::SendUserActive() {
    UserSet({{"svr_update_time", ServerDateTime()}});
}

void TATools::SendUserDeepLinkBookId(int bookId) {
    UserSet({{"deep_link_book_id", bookId}});
}

// Whole minutes plus one: 2 minutes and 5 seconds add 3, and even 0 seconds add 1. The value is
// added to the user's total, so pass only the time since the last call.
void TATools::SendAddReadTime(int seconds) {
    UserAdd({{"total_read_time", seconds / UtilTime::MINUTE_SECOND + 1}});
}

// Unlike the reading time, this keeps two decimals: 100 seconds are 1.666 minutes, which becomes
// 166.67, then 167, then 1.67. The division is made in double so that the fraction survives.
void TATools::SendAddWardrobeTime(int seconds) {
    const double minutes = double(seconds) / UtilTime::MINUTE_SECOND;
    UserAdd({{"total_wardrobe_time", Numbers::Round(minutes * 100) / 100.0}});
}

void TATools::SendWardrobeClothNum(int count) {
    UserAdd({{"wardrobe_clothnum", count}});
}

// For events that need nothing but their name.
void TATools::SendNormalEvent(TAEventName event) {
    Track(event, {});
}

// The lobby and a book's details

void TATools::SendOpenBookCover(int bookId, OpenBookCoverSource& source) {
    // May be null for an unknown id. The event is still sent, with an empty name and a day pass
    // type of 0.
    const Shared<DataOfficialBook> book = BookData().GetBookDataById(bookId);
    // For a new user the top banner is reported as the new one. The comparison is case-sensitive
    // and uses the text as the caller gave it, before it is lowered. `source` is the caller's own
    // object, so the caller sees these changes.
    if (source.openSource == EnumName(OpenBookSource::top_banner) && GetNewUser() == "yes")
        source.openSource = EnumName(OpenBookSource::new_banner);
    source.openSource = Strings::ToLower(source.openSource);
    // Strips the separators: "1_2" is sent as "12".
    source.sequence = Strings::Replace(source.sequence, "_", "");

    Properties own{{"open_source", source.openSource},
                   {"position_sequence", source.sequence},
                   {"open_strategy", source.abTest},
                   {"category_tag", source.tag},
                   {"day_pass_type", book ? book->GetDayPassSource() : 0}};
    // A stored 0 means that no cover has been opened yet. Storing this book's id makes
    // `first_open_cover` go out only once; an unknown book does not use up that chance.
    if (book && ISavedPrefs::GetInt(ISavedPrefs::FirstOpenCover, 0, true) == 0) {
        ISavedPrefs::SetInt(ISavedPrefs::FirstOpenCover, bookId, true);
        own.Set("first_open_cover", bookId);
    }
    Track(open_book_cover, GetBaseBookEvent(book ? book->m_sName : "", bookId), own);
}

// Names the book explicitly, as the other senders for a book's details do. The form of
// `GetBaseBookEvent` with two flags is given no book by its caller.
void TATools::SendAddFavouriteBook(const std::string& bookName, int bookId, FavouriteChannel channel) {
    Track(add_favourite, GetBaseBookEvent(bookName, bookId), {{"favourite_channel", EnumName(channel)}});
}

void TATools::SendCancelFavouriteBook(const std::string& bookName, int bookId) {
    Track(cancel_favourite, GetBaseBookEvent(bookName, bookId));
}

void TATools::SendGotoComment(const std::string& bookName, int bookId) {
    Track(goto_comment, GetBaseBookEvent(bookName, bookId));
}

void TATools::SendResetBtn(const std::string& bookName, int bookId) {
    Track(click_reset_button, GetBaseBookEvent(bookName, bookId));
}

void TATools::SendResetBook(const std::string& bookName, int bookId) {
    Track(reset_book, GetBaseBookEvent(bookName, bookId));
}

void TATools::SendReadBookInfo(const std::string& bookName, int bookId) {
    Track(pull_down_cover, GetBaseBookEvent(bookName, bookId));
}

void TATools::SendGoHomeFromCover(const std::string& bookName, int bookId) {
    Track(goto_lobby, GetBaseBookEvent(bookName, bookId));
}

// The base fields here are built from the book alone, so the chapter is added by hand.
void TATools::SendResetChapter(const std::string& bookName, int bookId, int chapterId) {
    Track(reset_chapter, GetBaseBookEvent(bookName, bookId), {{"chapter_id", chapterId}});
}

void TATools::SendClickCategoryTag(int tagId) {
    Track(category_tag, {{"tag_id", tagId}});
}

void TATools::SendDayPass(int dayPassType, int bookId) {
    Track(day_pass, {{"day_pass_type", dayPassType}, {"book_id", bookId}});
}

// Reading

void TATools::SendOpenChapter(const std::string& bookName, int bookId, int chapterId, int firstRead, int dayPassSource,
                              const std::string& openSource) {
    Track(open_chapter, GetBaseBookEvent(true, false),
          {{"first_read", firstRead}, {"day_pass_type", dayPassSource}, {"open_source", openSource}});
}

// `step` is a `Json`, so a caller may pass a number or a text.
void TATools::SendChapterLoading(const std::string& bookName, int bookId, int chapterId, int scriptId, Json step) {
    Track(chapter_loading, GetBaseBookEvent(bookName, bookId),
          {{"chapter_id", chapterId}, {"script_id", scriptId}, {"chapter_loading_step", step}});
}

// Carries the same book, chapter and script as `chapter_loading`, so a complaint can be matched
// with the loading it is about.
void TATools::SendChapterLoadingFeedBack(const std::string& bookName, int bookId, int chapterId, int scriptId) {
    Track(click_feedback, GetBaseBookEvent(bookName, bookId), {{"chapter_id", chapterId}, {"script_id", scriptId}});
}

void TATools::SendChapterStart() {
    Track(chapter_start, GetBaseBookEvent(false, false));
}

void TATools::SendOpenNextChapter() {
    Track(open_next_chapter, GetBaseBookEvent(true, false));
}

// With no current book nothing is sent, since `PlaceInBook` would have no place to describe. The
// settings and quit senders keep the same rule.
void TATools::SendBookHomeBtn() {
    if (CurrentBook()) Track(click_home_button, PlaceInBook());
}

void TATools::SendBookSettingBtn() {
    if (CurrentBook()) Track(click_setting, PlaceInBook());
}

void TATools::SendBookQuitChapter(const std::string& quitScene) {
    if (!CurrentBook()) return;
    // The script line on which the player left; 0 stands for no current command.
    const Shared<BookScriptCmd> command = CurrentCommand();
    Track(quit_chapter, PlaceInBook(),
          {{"quit_scene", quitScene}, {"plot_location", command ? command->lineNumber : 0}});
}

// Has no early return, unlike the quit sender: without a current book it still sends, with a day
// pass type of 0. The two flags are 1 for yes and -1 for no, not 1 and 0. Finishing a book for the
// second time gives `complete_book` 1 and `is_first_complete_book` -1.
void TATools::SendBookCompleteChapter(bool bookComplete, bool firstCompletion) {
    const Shared<DataOfficialBook> book = CurrentBook();
    Track(complete_chapter, GetBaseBookEvent(true, false),
          {{"day_pass_type", book ? book->GetDayPassSource() : 0},
           {"complete_book", bookComplete ? 1 : -1},
           {"is_first_complete_book", firstCompletion ? 1 : -1}});
}

void TATools::SendBookMusicOperation(const std::string& musicType, const std::string& switchStatus) {
    Track(book_music_setting, GetBaseBookEvent(false, false),
          {{"music_type", musicType}, {"switch_status", switchStatus}});
}

void TATools::SendBookShare() {
    Track(book_share, GetBaseBookEvent(false, false));
}

// Shares `option_id` and `plot_location` with `choose_option`, so options seen can be compared
// with options chosen.
void TATools::SendViewOption(const std::string& optionId, int plotLocation) {
    Track(view_option, GetBaseBookEvent(false, false), {{"option_id", optionId}, {"plot_location", plotLocation}});
}

void TATools::SendChooseOption(const std::string& optionId, int plotLocation, const std::string& selected,
                               int success) {
    Track(choose_option, GetBaseBookEvent(false, false),
          {{"option_id", optionId},
           {"plot_location", plotLocation},
           {"option_selected", selected},
           {"choose_sucess", success}});
}

void TATools::SendErrorBookChoice() {
    using Parser = BookScriptParser_SelectBranchOption;
    // `zeroMode` and `zeroList` are static in the parser, so they are read as they stand now; call
    // this before another parse can change them.
    Properties map = GetBaseBookEvent(true, true);
    map.Set("zerCode", Parser::zeroMode);
    map.Set("zeroList", Parser::zeroList);
    // Goes out as a `click_button` event whose `btn_name` is "error_book_choice", not as an event
    // of its own.
    SendBtnClick("error_book_choice", map);
}

void TATools::SendClockBranchPlot(int bookId, int plotCount) {
    Track(click_branch_plot, {{"book_id", bookId}, {"plot_num", plotCount}});
}

void TATools::SendBranchPlotReward(int bookId) {
    Track(branch_plot_reward, {{"book_id", bookId}});
}

void TATools::SendOldBookSave(int count) {
    Track(use_old_book_save, {{"bookCount", count}});
}

// Puts the user's id among the event's own properties, beside the book and the chapter whose save
// failed.
void TATools::SendSaveError(int bookId, int chapterId) {
    Track(save_error, {{"userId", UserData().m_iUserID}, {"bookId", bookId}, {"chapterId", chapterId}});
}

// Buttons, banners and pop-ups

void TATools::SendBtnClick(const std::string& button, const Properties& extra) {
    // The other overloads end here, so a button press is always one `click_button` event, told
    // apart by `btn_name`.
    Track(click_button, {{"btn_name", button}}, extra);
}

// The enumerator's name becomes `btn_name`, so renaming an enumerator in code also renames the
// button in the reports.
void TATools::SendBtnClick(BtnName button, const Properties& extra) {
    SendBtnClick(EnumName(button), extra);
}

void TATools::SendBtnClick(TAButtonType button, const Properties& extra) {
    SendBtnClick(EnumName(button), extra);
}

// A shortcut for a single extra property; it wraps the pair and passes it on.
void TATools::SendBtnClick(TAButtonType button, const std::string& key, Json value) {
    SendBtnClick(button, {{key, value}});
}

// `second` may be a number or a text, depending on what the pop-up has to tell.
void TATools::SendPopupWindow(int popupId, Json second) {
    Track(show_popup, {{"popup_id", popupId}, {"second_parma", second}});
}

void TATools::SendClickBanner(int bannerId, const std::string& imageName) {
    Track(click_banner, {{"banner_id", bannerId}, {"image_name", imageName}});
}

void TATools::SendClickSlapFace(const std::string& imageName, int type, const std::string& jumpId) {
    Track(click_slapface, {{"slapface_type", type}, {"image_name", imageName}, {"jumppage_id", jumpId}});
}

// The shop, gifts and ads

void TATools::SendChargePageInfo(float stayTime, ShopType pageType, EVipSourceType source) {
    Track(enter_rechargepage, {{"rechargepage_type", EnumName(pageType)},
                               {"rechargepage_source", EnumName(source)},
                               {"stay_time", stayTime}});
}

void TATools::SendEnterTicketFree(EVipSourceType source) {
    Track(enter_ticket_free, {{"page_source", EnumName(source)}});
}

// The source is sent as its number here, whereas the recharge page sends the enumerator's name.
void TATools::SendShowGift(int goodsId, EGiftSourceType source) {
    Track(show_gift, GetBaseBookEvent(true, true), {{"goods_id", goodsId}, {"scource_name", int(source)}});
}

void TATools::SendShowGradientPack(int label) {
    Track(show_gradient_pack, {{"label", label}});
}

// The type of `source` picks the overload. Both send a bare number under the same event and key,
// and the two enums may share numbers; the gift overload also sends `first`, which tells the two
// apart.
void TATools::SendOrderSuccessSource(int goodsId, EVipSourceType source) {
    Track(order_succeeded_scource, GetBaseBookEvent(true, true),
          {{"goods_id", goodsId}, {"scource_name", int(source)}});
}

void TATools::SendOrderSuccessSource(int goodsId, EGiftSourceType source, bool first) {
    Track(order_succeeded_scource, GetBaseBookEvent(true, true),
          {{"goods_id", goodsId}, {"scource_name", int(source)}, {"first", first}});
}

// Takes no base fields: the book, chapter, script and option are the ones the caller passes,
// whatever is open at the time of sending.
void TATools::SendReadingRecharge(int bigBookId, int bookId, int chapterId, int scriptId, const std::string& optionId,
                                  int specialGoodsId, int giftModel, int openRecharge) {
    Track(reading_recharge, {{"big_book_id", bigBookId},
                             {"book_id", bookId},
                             {"chapter_id", chapterId},
                             {"script_id", scriptId},
                             {"option_id", optionId},
                             {"special_goods_id", specialGoodsId},
                             {"gift_model", giftModel},
                             {"open_recharge", openRecharge}});
}

void TATools::SendChargeSuccessNew(int goodsId, const std::string& orderId, int first, EVipSourceType source) {
    Properties map{{"goods_id", goodsId}, {"order_id", orderId}};
    // Fills `map` in place, so it must run before `Track` takes the map.
    AddReadingContext(map, "", "option");
    // `scource_name` is a text in this event but a number in `order_succeeded_scource`, so a query
    // over both must handle the two forms.
    Track(charge_sucess_new, map, {{"first", first}, {"scource_name", EnumName(source)}});
}

void TATools::SendBuyRecommendItem(int goodsId) {
    Track(buy_unlock_recommend_goods, {{"goods_id", goodsId}});
}

// Showing, pressing buy and succeeding are three events with the same fields, so the steps of one
// offer can be followed by activity and goods id.
void TATools::NewGiftShowWindow(const ActivityName& activity, int goodsId) {
    TrackBasePopupWindowEvent(new_popup_gift_window, activity.text, goodsId);
}

void TATools::NewGiftClickBuyBtn(const ActivityName& activity, int goodsId) {
    TrackBasePopupWindowEvent(new_popup_gift_click_buy, activity.text, goodsId);
}

void TATools::NewGiftBuySucess(const ActivityName& activity, int goodsId) {
    TrackBasePopupWindowEvent(new_popup_gift_sucess_buy, activity.text, goodsId);
}

// The start and the end of an ad share the fields of `GetAdEvent`; the end adds how it went in
// `ad_result`.
void TATools::SendWatchAd(const std::string& adType, Json second) {
    Track(show_ad, GetAdEvent(adType), {{"second_parma", second}});
}

void TATools::SendEndWatchAd(const std::string& adType, int result, Json second) {
    Track(end_watch_ad, GetAdEvent(adType), {{"ad_result", result}, {"second_parma", second}});
}

void TATools::SendLimitAd(const std::string& optionName) {
    Track(show_limit_ad, GetBaseBookEvent(true, false), {{"option_name", optionName}});
}

// Tasks and events

void TATools::SendCompleteTask(int taskType, int taskId, int completed) {
    Track(complete_task, {{"task_type", taskType}, {"task_id", taskId}, {"complete_num", completed}});
}

// The type goes out as a number under the same `task_type` key as in `complete_task`, so a reward
// can be matched with its task.
void TATools::SendTaskReward(TaskType taskType, int taskId, int rewardCount) {
    Track(task_reward, {{"task_type", int(taskType)}, {"task_id", taskId}, {"reward_num", rewardCount}});
}

// Reported as a `show_window` event, which only `limit_task_id` marks as belonging to a task.
void TATools::SendLimitTask(int taskId) {
    Track(show_window, {{"limit_task_id", taskId}});
}

void TATools::SendSignin(int signInType, int day) {
    Track(sign_in, {{"sign_in_type", signInType}, {"sign_in_days", day}});
}

// Has the same fields as `sign_in` but its own event, so the two are counted apart.
void TATools::SendCaculateSignReward(int signInType, int day) {
    Track(caculate_sign_reward, {{"sign_in_type", signInType}, {"sign_in_days", day}});
}

void TATools::SendCollectCardReward(int rewardType, int exchangeCount) {
    Track(collect_card_reward, {{"reward_type", rewardType}, {"exchange_num", exchangeCount}});
}

void TATools::SendBattlePassReward(int rewardType, int level) {
    Track(battle_pass_reward, {{"reward_type", rewardType}, {"battle_pass_level", level}});
}

// An icon press is a `click_button` event, so it is found by `btn_name` and not by an event name.
void TATools::SendBonusRewardsClick(int type) {
    SendBtnClick("hidden_reward_icon", {{"type", type}});
}

// The type is part of the button's name and not a property: type 2 is reported as
// "hidden_reading_bag2".
void TATools::SendBonusRewardsClaim(int taskId, int type) {
    SendBtnClick(Format("hidden_reading_bag{0}", type), {{"taskId", taskId}});
}

// Has its own event, `br_claim`, with the type as a property, unlike the two presses above.
void TATools::SendBonusRewardsComplete(int taskId, int type) {
    Track(br_claim, {{"taskId", taskId}, {"taskType", type}});
}

// The wardrobe

void TATools::SendWardrobeShare(const std::string& kind) {
    Track(wardrobe_share, {{"wardrobeShare", kind}});
}

void TATools::SendOpenFashionRoomCloth(int clothesId) {
    Track(open_fashion_room_clothes, {{"clothes_id", clothesId}});
}

void TATools::SendOpenFashionRoomBg(int backgroundId) {
    Track(open_fashion_room_background, {{"background_id", backgroundId}});
}

void TATools::SendUnlockFashionRoomCloth(int clothesId, int unlockType) {
    Track(fashion_room_unlock_cloth, {{"clothes_id", clothesId}, {"unlockType", unlockType}});
}

// The step is a number here, while `app_loading` sends a name. `SendBFLoading` uses the same two
// keys under another event, so the event name must be part of any comparison.
void TATools::SendFashionRoomLoading(int step, float duration) {
    Track(fashion_loading, {{"loading_step", step}, {"duration", duration}});
}

void TATools::SendBFLoading(int step, float duration) {
    Track(bf_loading, {{"loading_step", step}, {"duration", duration}});
}

} // namespace Zandrel
