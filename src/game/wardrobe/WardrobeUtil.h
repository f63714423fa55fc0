#pragma once

#include <set>

#include "game/wardrobe/model/WardrobeEnums.h"

namespace Engine {
class RenderTexture;
struct Sprite;
} // namespace Engine

namespace Zandrel {

struct ConfigWardrobeItem;
class WardrobeComponent;
class WardrobeItemImageData;
class Item;

/// What the whole wardrobe shares: its tuning values as ready tables, skins, defaults, files and addresses.
class WardrobeUtil {
public:
    /// Fills the tables from the wardrobe's parameters.
    static void InitUtil();
    static void InitTopComponentMenuNames();
    static void InitBottomComponentMenuNames();
    static void InitDefaultComponentNames();
    static void Clear();

    /// An integer parameter of the wardrobe; the fallback when it is missing.
    static int Param(std::string_view key, int fallback = 0);

    static const List<std::string>& GetDefaultMenuNames(ESexType sex);
    /// In the default menus of the avatar's sex.
    static bool GetMenuIsDefault(std::string_view menuName);
    /// The default item of each female default menu, for that sex (0 where none is set).
    static List<int> GetDefaultItemIds(ESexType sex);
    /// The key of a menu's default item for that sex.
    static std::string DefaultItemKey(std::string_view menuName, ESexType sex);
    static bool IsDefaultBra(int64_t itemId);
    /// Switches keys with the avatar's sex.
    static bool IsDefaultPants(int64_t itemId);
    static bool IsMale(int itemId);
    static bool IsInfluenceDefaultBra(const WardrobeComponent& component);
    static bool IsInfluenceDefaultBra(const List<WardrobeComponent*>& components);
    static bool IsInfluenceDefaultPants(const WardrobeComponent& component);
    static bool IsInfluenceDefaultPants(const List<WardrobeComponent*>& components);

    /// The ten-thousands digit; -1 for a negative number.
    static int GetTenThousandsDigit(int number);
    /// The skin of a face's first picture: 0 when it is no face picture.
    static int GetSkinId(const WardrobeItemImageData& data);
    /// The skin component that goes with a face; null when there is none.
    static WardrobeComponent* GetSkinComponent(const WardrobeItemImageData& data, int64_t commandId);

    /// The folder of the outfit's pictures on the device.
    static std::string WardrobeImageFolder();
    static std::string PhotoPath();
    static std::string HeadPath();
    /// The two files' names in that folder, without ".jpg".
    static std::string PhotoName();
    static std::string HeadName();
    /// Whether the file is there; each also keeps its path, for the reader that follows at once.
    static bool GetWardrobeImageIsExist();
    static bool GetWardrobeHeadIsExist();
    static inline std::string mWardrobeHomeImagePath;
    static inline std::string mWardrobeHomeHeadPath;
    /// Writes the picture as JPEG to `name` + ".jpg" in the folder, which is made when missing; gives the bytes.
    static std::string SaveRenderTextureToJPG(RenderTexture& texture, const std::string& folderPath,
                                              const std::string& fileName);
    static std::string GetNetWardrobeImagePhotoPath(int playerId);
    static std::string GetNetWardrobeImageHeadPath(int playerId);

    static void SaveClickedStates(const std::set<int>& ids);
    /// An unreadable file is an empty set.
    static std::set<int> LoadClickedStates();

    /// A JSON array of integers; nothing for anything else.
    static std::optional<List<int>> ParseIdList(std::string_view json);

    static Shared<ConfigWardrobeItem> GetWardrobeItemConfig(int itemId);
    /// An item's icon; empty until the item has been downloaded.
    static Shared<Sprite> GetItemSprite(const std::string& resName);
    static Shared<Sprite> GetItemSprite(int itemId);
    /// An HTML colour text, cached; white, and not cached, when it cannot be read.
    static Color GetColorByHex(const std::string& text);

    // Buying and saving

    /// The factor by which the player's discount row multiplies every item's price; 1 without one.
    static float ItemDiscount();
    /// Buys the items: at once when the wallet holds enough, else through the not-enough window.
    static void BuyClothItem(const List<Item*>& items);
    /// Saves what the avatar wears when it differs from the saved outfit; else calls back with -1.
    static void SaveCurWardrobeList(Action<int, const std::optional<List<int>>&> finished, const std::string& photo,
                                    bool lock);
    /// Asks before leaving with unsaved changes, then calls back; -1 when nothing was sent.
    static void HandleExitWardrobe(Action<int, const std::optional<List<int>>&> finished);
    /// The sorted ids of everything the avatar has on.
    static List<int> CurrentItemIds();

    static inline List<std::string> mMaleDefaultComponentNames;
    static inline List<std::string> mFemaleDefaultComponentNames;
    static inline List<std::string> mTopComponentMenuNames;
    static inline List<std::string> mBottomComponentMenuNames;
    static inline Dict<int, std::string> fSkinName;
    static inline Dict<int, std::string> mSkinName;
    static inline int mCommandCapacity = 10;
    static inline Dict<std::string, Color> mColorDic;
    /// Diamonds that one cloth pass stands for; the service says.
    static inline int mTicketDeductionDiamond = 17;
    static inline std::string mFaceMenuName = "face";
    static inline std::string mSkinMenuName = "skin";
    static inline std::string mExpressionMenuName = "expression";
    static inline std::string mPoseMenuName = "pose";
    static inline std::string mBraMenuName = "bra";
    static inline std::string mPantsMenuName = "pants";
    static inline std::string mGenderMenuName = "gender";
    static inline std::string mBackgroundMenuName = "background";
    static inline std::string mTattooMenuName = "tattoo";
    static inline std::string mClothMenuName = "cloth";
    static inline std::string mFaceResourcesName = "face";
    static inline int mFaceResourcesSkinIndex = 4;
    static inline std::string mFaceResourcesBeardName = "beard";
    static inline int mFaceResourcesBeardSkinIndex = 5;
    static inline int mFaceResourcesExpressionIndex = 3;
    static inline int mBodyResourcesSkinIndex = 3;
};

} // namespace Zandrel
