#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EBookCoverType;

enum class EAutoPlay { Null, Half, All };
ENUM_NAMES(EAutoPlay, Null, Half, All)

/// Switches, limits, names and small tables that several features share.
class Constant {
public:
    /// In pixels, as the game started.
    static inline int DeviceScreenWidth = 0;
    static inline int DeviceScreenHeight = 0;
    static inline bool bCutout = false;
    static inline bool fullScreen = true;

    // Development switches

    static inline bool debugMode = false;
    static inline bool editorMode = false;
    static inline bool uiEditorMode = false;
    static inline bool skipUserGuild = false;
    static inline std::string debugBookName;

    // The tester console's switches

    static inline EAutoPlay autoPlayType = EAutoPlay::Null;
    /// Paid choices are asked for at price 0.
    static inline bool cheatMode = false;
    /// When off, a rewarded video succeeds at once.
    static inline bool AdMode = true;
    /// A tester is never sent to the login window.
    static inline bool loginMode = false;
    static inline bool AutoSuccess = false;
    /// Rewarded ads count as not ready for a tester.
    static inline bool notLoadAdMode = false;

    // Limits and values

    static constexpr auto COVER_ANIM_LOADING = "logo3";
    static constexpr int REFERENCE_PIXELS_PER_UNIT = 100;
    /// A like state that was never set.
    static constexpr int LIKE_BEFORE_STATE_DEFAULT = -10;
    static constexpr int COMMENT_START_PAGE = 1;
    static constexpr int COMMENT_PAGE_COUNT = 10;
    static constexpr int COMMENT_MAX_CHARACTERS = 600;
    /// As `UtilString::GetByteLength` counts.
    static constexpr int COMMENT_REPORT_MIN_CHARACTERS = 15;
    static constexpr int COMMENT_REPORT_MAX_CHARACTERS = 300;
    static constexpr int FEEDBACK_MAX_CHARACTERS = 300;
    /// The scales of what is tagged `PAD_SCALE` and `PAD_SCALE2` on a wide screen.
    static constexpr float PAD_SCALE_VALUE = 0.85f;
    static constexpr float PAD_SCALE_VALUE2 = 0.75f;
    /// In MiB: the smallest size that the update prompt shows, and the size below which nobody is asked.
    static constexpr float UPDATE_TIPS_MIN = 0.01f;
    static constexpr float UPDATE_TIPS_THRESHOLD = 1.0f;
    static constexpr int TAPJOY_CODE_SUCCESS = 0;
    static constexpr int TAPJOY_CODE_NOT_CONNECTED = 1;
    static constexpr int TAPJOY_CODE_ID_NOT_SET = 2;
    static constexpr int TAPJOY_CODE_NOT_READY = 3;
    static constexpr auto SAVE_FOLDER_NAME = "Save";
    /// So many role-showing commands always have their resources gathered before reading starts.
    static constexpr int Down_Role_Count_Before_Game = 1;
    /// The setting that keeps a deep link's book until the new-user guide has read it.
    static constexpr auto DEEP_LINK_BOOK_ID = "deep_link_book_id";

    // Where a book was opened from, for analytics and the service

    static constexpr auto OPEN_SOURCE_DEBUG = "debug";
    static constexpr auto OPEN_SOURCE_NEW_SINGLE = "new_user_single";
    static constexpr auto OPEN_SOURCE_NEW_DEEP = "new_user_deep";
    static constexpr auto OPEN_SOURCE_NEW_SELECT = "new_user_select";
    static constexpr auto OPEN_SOURCE_READ_LAST = "read_last";
    static constexpr auto OPEN_SOURCE_SIMPLE_HALL = "simple_hall";
    static constexpr auto OPEN_SOURCE_TOP_BANNER = "top_banner";
    static constexpr auto OPEN_SOURCE_CHAPTER_END = "chapter_end";
    static constexpr auto OPEN_SOURCE_DAYPASS = "daypass";
    static constexpr auto OPEN_SOURCE_FREE_DAYPASS = "free_daypass";
    static constexpr auto OPEN_SOURCE_UPDATE = "update";
    static constexpr auto OPEN_SOURCE_CATEGORY = "category";
    static constexpr auto OPEN_SOURCE_Search = "search";
    static constexpr auto OPEN_SOURCE_NOTIFICATIONS = "notifications";
    static constexpr auto OPEN_SOURCE_NEWS = "news";
    static constexpr auto OPEN_SOURCE_ACTIVITY = "activity";
    static constexpr auto OPEN_SOURCE_BFArchive = "bfArchive";
    static constexpr auto OPEN_SOURCE_NewBanner = "new_banner";
    static constexpr auto OPEN_SOURCE_newLobby = "new_lobby";
    static const Dict<EBookCoverType, std::string> OPEN_SOURCE_INSIDE_ARRAY;

    // Node tags that a window adapts to the screen by

    static constexpr auto FIX_SCALE = "FixScale";
    static constexpr auto FIX_SCALE_X = "FixScaleX";
    static constexpr auto FIX_SCALE_Y = "FixScaleY";
    static constexpr auto FIX_SCALE_AND_HEIGHT = "FixScaleAndHeight";
    static constexpr auto FIX_TOP = "FixTop";
    static constexpr auto FIX_BOTTOM = "FixBottom";
    static constexpr auto FIX_TOP_AND_BOTTOM = "FixTopAndBottom";
    static constexpr auto UNLIMIT_FIX_SCALE_Y = "UnLimitFixScaleY";
    static constexpr auto UNLIMIT_FIX_SCALE = "UnLimitFixScale";
    static constexpr auto FIX_EXPAND = "FixExpand";
    static constexpr auto FIX_WIDTH = "FixWidth";
    static constexpr auto FIX_HEIGHT = "FixHeight";
    static constexpr auto PAD_SCALE = "PadScale";
    static constexpr auto PAD_SCALE2 = "PadScale2";

    // Tables

    /// The character of the price font that stands for a currency symbol.
    static const Dict<std::string, std::string> CURRENCY_COMPARISON_TABLE;
    /// The text key that describes a task of type 1 to 35, for a count of one and for more; often empty.
    static const Dict<int, std::string> TASK_TITLE_SINGLE_TABLE;
    static const Dict<int, std::string> TASK_TITLE_MUL_TABLE;
    struct PromptPictures {
        std::string icon;
        std::string title;
    };
    static const List<PromptPictures> BOOK_TASK_PROGRESS_PROMPT_RES_NAME;
    /// A picture's name by plot-point state.
    static const List<std::string> PLOT_POINT_STATE_NAME;

    static std::string GetRewardedAdUnitId();
    static std::string GetInterstitialAdUnitId();
};

} // namespace Zandrel
