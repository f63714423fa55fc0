/*
 * Names the integers that tell the service which call a request makes; `ReqHeadDef::msgType`
 * carries one of them. Each value is written out because the sequence has gaps, which an enum that
 * counts by itself would close. The values rise from top to bottom, so a number used twice shows
 * as a break in the order; the compiler accepts duplicates among separate constants without a
 * word.
 */
#pragma once

/// The number of each service call, sent as `msgType`. The service fixes the numbers and the spelling.
namespace Zandrel::HttpMsgId {

// Opening of a run
constexpr int HANDLE_GET_INIT = 1;
// The request of this call carries the whole `DataPhone` record, so a change to that record
// changes what is sent here.
constexpr int HANDLE_LOGIN = 3;
constexpr int HANDLE_USER_INFO = 6;
constexpr int HANDLE_UPDATE_FIREBASE_TOKEN = 12;
constexpr int HANDLE_NOTICE = 14;

// Authoring
constexpr int AUTHOR_GET_BOOK_LIST = 32;
constexpr int AUTHOR_CREATE_BOOK = 33;
constexpr int AUTHOR_UPDATE_BOOK = 34;
constexpr int AUTHOR_DELETE_BOOK = 35;
constexpr int AUTHOR_CANCEL_DELETE_BOOK = 36;
constexpr int AUTHOR_SUBMIT_REVIEW_BOOK = 37;
constexpr int AUTHOR_CANCEL_REVIEW_BOOK = 38;
constexpr int AUTHOR_GET_CHAPTER_LIST = 39;
constexpr int AUTHOR_CREATE_CHAPTER = 40;
constexpr int AUTHOR_UPDATE_CHAPTER = 41;
constexpr int AUTHOR_DELETE_CHAPTER = 42;
// The numbers jump from 42 to 45 here. Moving this call down to 43 would send its requests under a
// number that the service does not know them by.
constexpr int AUTHOR_SUBMIT_REVIEW_CHAPTER = 45;
constexpr int AUTHOR_CANCEL_REVIEW_CHAPTER = 46;
constexpr int AUTHOR_GET_CHAPTER_CONTENT = 47;
constexpr int AUTHOR_SYNC_BOOK_CONFIG = 48;
constexpr int AUTHOR_UPDATE_BOOK_COVER = 49;
constexpr int AUTHOR_UPDATE_CHAPTER_SCRIPT = 50;
constexpr int AUTHOR_GET_BOOK_INFO = 51;
constexpr int AUTHOR_UPDATE_BOOK_FINISH_STATE = 52;
constexpr int AUTHOR_RECOVER_CHAPTER_DATA = 53;

// Letters, props, gifts and lists
constexpr int HANDLE_GET_SYSTEM_LETTER = 64;
constexpr int HANDLE_GET_SYSTEM_LETTER_AWARD = 65;
constexpr int HANDLE_GET_SYSTEM_LETTER_ALL_AWARD = 66;
constexpr int GET_FREE_VIP = 68;
constexpr int USE_PROP = 69;
constexpr int UNLOCK_TASK_GET_REWARD = 71;
constexpr int CREATE_DAY_PASS_GIFT = 72;
constexpr int FREE_DAYPASS_LIST_CHOICE = 73;
constexpr int ONE_TIME_OPERATE = 74;
constexpr int UPDATE_GENERAL_GIFT = 75;
constexpr int GET_YOU_MAY_ALSO_LIKE_LIST = 76;
constexpr int SAVE_READ_LINK_LOG = 77;

// Books and reading
constexpr int HANDLE_GAME_GET_BOOK_LIST = 80;
constexpr int HANDLE_GAME_GET_CHAPTER_LIST = 81;
// The spelling OFFICAL also runs through 85, 104, 107, 108, 123 and 255. A search for OFFICIAL
// misses them all and finds just `ACHIEVEMENT_FOLLOWING_OFFICIAL`.
constexpr int HANDLE_OFFICAL_GET_CHAPTER_LIST = 84;
constexpr int HANDLE_OFFICAL_GET_CHAPTER_CONTENT = 85;
// This pair has near namesakes at the other end of the list, in reverse order: here get is 86 and
// sync 87, while `GAME_SYNC_BOOK_SAVE` is 222 and `GAME_GET_BOOK_SAVE` 223.
constexpr int HANDLE_GET_BOOK_SAVE = 86;
constexpr int HANDLE_SYNC_BOOK_SAVE = 87;
constexpr int HANDLE_GET_BOOK_CONFIG = 88;
constexpr int HANDLE_OPEN_BOOK = 92;
// The six calls from here to `HANDLE_BOOK_CHOICE` have twins that start with GAME_, each 117
// higher: 93 and 210 complete a chapter, 98 and 215 make a choice. They are separate calls, so the
// prefix matters when picking one.
constexpr int HANDLE_COMPLETE_CHAPTER = 93;
constexpr int HANDLE_RESET_BOOK = 94;
constexpr int HANDLE_RESET_CHAPTER = 95;
constexpr int HANDLE_BOOK_GIVE_LIKE = 96;
// 97 is also `HttpResultCode::TOKEN_EXPIRY`, as 94 is both `HANDLE_RESET_BOOK` and `MAINTANCE`.
// Message ids belong in a request's `msgType` and result codes in a reply's `code`; both are plain
// ints, so a mix-up still compiles.
constexpr int HANDLE_BOOK_CANCEL_LIKE = 97;
constexpr int HANDLE_BOOK_CHOICE = 98;
constexpr int HANDLE_OPEN_BOOK_FINISH = 99;

// Reading, lists, settings, videos and comments
constexpr int CLOSE_BOOK = 100;
constexpr int HANDLE_BOOK_BUY_ITEM = 101;
constexpr int HANDLE_SHOW_CHOICE = 103;
constexpr int HANDLE_OFFICAL_GET_BOOK_INFO = 104;
// This is the service's own heart beat. The push channel sends `MSG_HEARTBEAT_REQ` over its TCP
// connection instead, and the two constants cannot stand in for each other.
constexpr int HANDLE_HEARTBEAT = 105;
constexpr int HANDLE_SET_LANGUAGE = 106;
constexpr int OFFICAL_GET_RECOMMEND_LIST = 107;
constexpr int OFFICAL_GET_RANK_LIST = 108;
constexpr int SET_PERSONAL_SIGN = 109;
constexpr int SET_MUSIC = 110;
constexpr int SIGN_IN = 112;
constexpr int HANDLE_MONTH_CARD_GET_AWARD = 113;
constexpr int RECOVER_TICKET = 114;
constexpr int SYNC_GAME_SETTING = 115;
// Its counterpart `END_WATCH_VIDEO` is 127, not 117; the numbers between them belong to other
// calls.
constexpr int START_WATCH_VIDEO = 116;
constexpr int NEW_USER_GET_DAYPASS = 117;
constexpr int OFFICAL_SHOW_BOOK_FACE = 123;
constexpr int GET_VIDEO_BIG_REWARD = 124;
constexpr int HANDLE_CUSTOM_ACTI_GET_INFO = 125;
constexpr int HANDLE_CUSTOM_ACTI_GET_AWARD = 126;
constexpr int END_WATCH_VIDEO = 127;
// The seven calls from here to `COMMENT_DELETE` return for the message board in the same order,
// each 433 higher: 128 becomes `BOARD_GET_LIST` at 561 and 134 becomes `BOARD_DELETE` at 567. The
// calls from 135 to 137 have no board twin.
constexpr int COMMENT_GET_LIST = 128;
constexpr int COMMENT_GET_REPLY_LIST = 129;
constexpr int COMMENT_SEND = 130;
constexpr int COMMENT_GIVE_LIKE = 131;
constexpr int COMMENT_CANCEL_LIKE = 132;
constexpr int COMMENT_REPORT = 133;
constexpr int COMMENT_DELETE = 134;
constexpr int COMMENT_GET_MINE = 135;
constexpr int COMMENT_IGNORE_ALL_REPLY = 136;
constexpr int COMMENT_LOOK_REPLY = 137;

// Records, accounts, feedback, news and statistics
constexpr int HANDLE_GAME_RECORD = 177;
constexpr int HANDLE_UPDATE_CHAPTER_STEP = 178;
// The other two account bindings are 189 and 190. A range test from 180 to 190 would also catch
// feedback, rating and code exchange, so the three have to be compared one by one.
constexpr int HANDLE_BIND_FB = 180;
constexpr int GET_FEEDBACK_LIST = 182;
constexpr int SEND_FEEDBACK = 183;
constexpr int ALLOW_RATE_APP = 184;
constexpr int RATED_APP = 185;
constexpr int HANDLE_REPORT_CLIENT_ERROR = 186;
constexpr int EXCHANGE_CODE = 188;
constexpr int HANDLE_BIND_APPLE = 189;
constexpr int HANDLE_BIND_GOOGLE = 190;
constexpr int GET_NEWS_INFO = 193;
constexpr int NEWS_GIVE_LIKE = 194;
constexpr int NEWS_CANCEL_LIKE = 195;
constexpr int GAME_NEWS_STATISTICS = 196;
constexpr int ACTIVITY_MONEY_TREE_PRIZES = 197;
constexpr int ACTIVITY_MONEY_TREE_GET_AWARD = 198;
constexpr int GAME_EVENT_STATISTICS = 199;

// Gifts, books of players, search, friends, battle pass and the push server
constexpr int ACTIVITY_GET_DAY_AWARD = 200;
constexpr int GET_GIFT_FREE_AWARD = 201;
constexpr int UPDATE_LIMIT_GIFT = 202;
// Stands apart from the other two money tree calls, which are 197 and 198.
constexpr int ACTIVITY_MONEY_TREE_INIT = 207;
constexpr int GAME_GET_READ_BOOK_LIST = 209;
constexpr int GAME_COMPLETE_CHAPTER = 210;
constexpr int GAME_RESET_BOOK = 211;
constexpr int GAME_RESET_CHAPTER = 212;
constexpr int GAME_BOOK_GIVE_LIKE = 213;
constexpr int GAME_BOOK_CANCEL_LIKE = 214;
constexpr int GAME_BOOK_CHOICE = 215;
constexpr int GAME_GET_BOOK_INFO = 218;
constexpr int GET_COMMUNITY_SHOW_INFO = 220;
constexpr int BOOK_SEARCH = 221;
constexpr int GAME_SYNC_BOOK_SAVE = 222;
constexpr int GAME_GET_BOOK_SAVE = 223;
constexpr int FRIEND_FOLLOW = 224;
constexpr int FRIEND_CANCEL_FOLLOW = 225;
constexpr int FRIEND_GET_LIST = 226;
constexpr int HANDLE_CHAPTER_SCORE = 240;
constexpr int HANDLE_RMONEY_SHOP_EXCHANGE = 242;
constexpr int HANDLE_BP_GET_REWARD = 246;
constexpr int HANDLE_BP_UPGRADE_LEVEL = 247;
constexpr int HANDLE_BP_GET_ALL_REWARD = 248;
constexpr int HANDLE_DIAMOND_SYNC = 251;
// A service call and not a TCP message, so asking for the push server's address does not depend on
// the push connection being up.
constexpr int GET_PUSH_SERVER_ADDRESS = 253;
constexpr int READ_BOOK_EXCEPTION = 254;
// The last value that fits in an unsigned byte. `msgType` has to stay wider than that: cut to
// eight bits, the next call, 274, would turn into 18.
constexpr int OFFICAL_GET_BOOKS = 255;

// Profile pictures, achievements and events
constexpr int ACHIEVEMENT_FOLLOWING_OFFICIAL = 274;
constexpr int PICTURE_FRAME_BUY = 275;
constexpr int PICTURE_FRAME_SET = 276;
constexpr int ACHIEVEMENT_EQUIP = 277;
constexpr int CC_GET_INFO = 278;
constexpr int CC_GET_REWARD = 279;
constexpr int ANNIVERSARY_GIFT_RANDOM = 280;
constexpr int PUZZLE_GIFT_RANDOM = 281;
constexpr int WHEEL_PRIZES = 282;
constexpr int WHEEL_GET_RECORD = 283;
constexpr int ANNIVERSARY_SIGN_DAY_AWARD = 285;
constexpr int ANNIVERSARY_SIGN_ADD_AWARD = 286;
constexpr int HANDLE_GET_GRADIENT_GIFT_INFO = 288;
constexpr int HANDLE_GET_GRADIENT_GIFT_AWARD = 289;
constexpr int COLLECT_ICONS_GET_INFO = 290;
constexpr int COLLECT_ICONS_EXCHANGE = 291;
constexpr int COLLECT_ICONS_GET_EXTRA_TIMES = 292;
constexpr int COLLECT_ICONS_UNIVERSAL_EXCHANGE = 293;
constexpr int HIGH_QUALITY_CHOICE_GET_AWARD = 294;
constexpr int HANDLE_SHARE = 300;
constexpr int ACTIVITY_BUYOUT_PAY = 301;
constexpr int REPURCHASE_GIFT_RANDOM = 302;
constexpr int BOOK_SHARE = 303;
constexpr int INVITE_GET_ROLE_INFO = 304;
constexpr int INVITE_GET_FRIENDS_INFO = 305;
constexpr int INVITE_GET_REWARD = 306;
constexpr int INVITE_INPUT_CODE = 307;
constexpr int FLIP_CARD_GET_INFO = 308;
constexpr int FLIP_CARD = 309;
constexpr int FLIP_CARD_GET_REWARD = 310;

// Account deletion and transfer
constexpr int DELETE_USER = 324;
constexpr int TRANSFER_ACCOUNT_CHECK = 336;
// Lists transfers, each with the `utrId` that `TRANSFER_ACCOUNT_DELETE` needs;
// `TRANSFER_ACCOUNT_APPLY` returns such an id too.
constexpr int TRANSFER_ACCOUNT_RECORD = 337;
constexpr int TRANSFER_ACCOUNT_APPLY = 338;
constexpr int TRANSFER_ACCOUNT_DELETE = 339;
// Requesting deletion and cancelling that request are two calls, each with its own records, and
// both are distinct from `DELETE_USER` at 324.
constexpr int DELETE_USER_REQUEST = 344;
constexpr int DELETE_USER_CANCEL = 345;

// Tasks, online time, charge totals and ad shops
constexpr int USER_LIMIT_TASK_GET_REWARD = 368;
constexpr int ACC_TIME_GET_REWARD = 369;
constexpr int SYNC_ACTIVITY_ACC_TIME = 370;
constexpr int ACC_CHARGE_NUM_GET_REWARD = 371;
constexpr int ACC_CHARGE_DAY_GET_REWARD = 372;
constexpr int HIDE_TASK_GET_REWARD = 373;
constexpr int REFRESH_HIDE_TASK = 374;
constexpr int EXCLUSIVE_GIFT_REFRESH = 389;
constexpr int LIFE_GIFT_GET_INFO = 400;
constexpr int WATCH_AD_IN_ADSHOP = 403;
constexpr int GET_REWARD_IN_ADSHOP = 404;
constexpr int TRIGGER_AD_GLOBAL = 405;
constexpr int GET_CHPATER_END_AD_REWARD = 406;
constexpr int GET_NEW_AD_SHOP_REWARD = 407;

// Player, sign-in, wardrobe and likes
constexpr int GET_DOUBLE_REWARD_BY_AD = 512;
constexpr int GET_USER_GUILD_DIAMOND = 513;
constexpr int SET_USER_BREAKICE_INFO = 514;
constexpr int GET_LOBBY_INFO_CONTROL = 515;
constexpr int CLEAR_READ_BOOK = 516;
constexpr int GET_PLAYER_LEVEL_UP_REWARD = 517;
constexpr int EQUIP_PLAYER_MEDAL = 518;
constexpr int EQUIP_PLAYER_TITLE = 519;
constexpr int EDIT_PLAYER_INFO = 520;
constexpr int GET_SEVEN_DAY_SIGNIN_REWARD = 528;
constexpr int SUPPLY_SEVEN_DAY_SIGNIN = 529;
constexpr int GIVE_UP_SEVEN_DAY_SIGNIN = 530;
constexpr int GET_DAILY_TASK_REWARD = 531;
constexpr int GET_ACHIEVEMENT_NEW_REWARD = 532;
constexpr int BUY_HEAD_SCULPTURE = 533;
constexpr int SET_HEAD_SCULPTURE = 534;
constexpr int GET_PLAYER_INFO = 535;
constexpr int SHARE_CHAT_ROOM = 536;
constexpr int GET_USER_WARDROBE_INFO = 544;
// The spelling differs from the WARDROBE of the neighbouring names, so a search for that word
// passes over this call.
constexpr int CHANGE_USER_WARDORBE = 545;
constexpr int BUY_USER_WARDROBE = 546;
constexpr int GET_USER_RANK = 547;
constexpr int GIVES_A_LIKE = 548;
constexpr int GET_LIKE_REWARD = 549;
constexpr int GET_LIKE_USER_LIST = 550;
constexpr int REFRESH_PERSONAL_INFO = 551;

// Message board, wardrobe guide, monthly sign-in and diamonds
constexpr int BOARD_GET_LIST = 561;
constexpr int BOARD_GET_REPLY_LIST = 562;
constexpr int BOARD_SEND = 563;
constexpr int BOARD_GIVE_LIKE = 564;
constexpr int BOARD_CANCEL_LIKE = 565;
constexpr int BOARD_REPORT = 566;
constexpr int BOARD_DELETE = 567;
constexpr int FINISHED_WARDROBE_GUIDE = 576;
constexpr int MONTHLY_ACCUM_SIGNIN = 592;
constexpr int MONTHLY_ACCUM_SUPPLY = 593;
constexpr int MONTHLY_ACCUM_REWARD = 594;
constexpr int MONTHLY_ACCUM_VIP_REWARD = 595;
constexpr int DIAMOND_CARD_REWARD = 596;
constexpr int HANDLE_DIAMOND_EXCHANGE = 597;

// Store purchases
constexpr int HANDLE_IOS_SUBMIT_RECEIPT = 40970;
// The store numbers lie above 32767, so a signed 16-bit field cannot hold them: 40971 would come
// out as -24565.
constexpr int HANDLE_CHECK_INFULL = 40971;
constexpr int HANDLE_CREATE_ORDER = 40972;
constexpr int HANDLE_SUBMIT_GP_RECEIPT = 40973;
constexpr int APPLE_RECOVER_SUBSCRIPTION = 40974;

} // namespace Zandrel::HttpMsgId
