#pragma once

#include "game/kernel/SingletonObject.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
class Texture;
} // namespace Engine

namespace Zandrel {

class ConfigRow;

/// Where a banner or a notice leads.
struct LinkType {
    int type = 0;
    std::string value;
    std::string img;
    std::string bookResource;
    FIELDS(LinkType, type, value, img, bookResource)
};

/// Services that all windows share. A reward is a list of entries: a prop's id, a count, and perhaps hours of validity.
class UtilUI : public SingletonObject<UtilUI> {
public:
    // Rewards and balances

    /// Credits the reward at once, and flies an icon for each currency from this point of the world to its counter.
    /// The callback comes when the last entry has landed, or at once if that does not fly; never for an empty reward.
    void RewardFlyAnimation(Vec3 startPos, std::string_view awardStr, int propTime, Action<> callBack = {});
    void RewardFlyAnimation(Vec3 startPos, const List<List<int>>& arrRewards, int propTime, Action<> callBack = {});
    /// Redraws the balances in the loaded windows.
    void RefreshUI();
    /// Counts a balance up in the window that shows it.
    void ShowNumJump(int propId, int addCount, int startNum, bool needRefresh);
    void RefreshHeadFrame();

    // Look-ups

    /// The row of whichever table knows the id; empty when none does.
    static Shared<ConfigRow> GetPropConfig(int propId);
    /// 1 on a 9:16 screen, more on a taller one.
    static float GetScreenRate();
    /// The sprite's name; empty for a guest.
    static std::string GetLoginTypeImg();
    /// The percentage off, rounded to fives: "35%".
    static std::string GetDiscountNumer(int origonPrice, int discountPrice);
    /// Markup of a price before its discount, struck through beside the one that is paid.
    static std::string StruckPrice(std::string_view price);
    /// These give nothing for a figure that has no badge.
    static Shared<Sprite> GetDiscountImage(int origonPrice, int discountPrice);
    static Shared<Sprite> GetDiscountImage(int discount);
    static Shared<Sprite> GetValueImage(int value);

    // Links, dates and pictures

    static void OpenURL(const std::string& url, bool isAddHttps = true);
    static void JumpToFacebook();
    /// Empty for an empty text; throws for a malformed one.
    static Shared<LinkType> ParseLink(std::string_view link);
    /// Both in the device's time zone. Sunday is 0.
    static int GetDayOfWeek(int date);
    static std::string ConvertDateToG(int date);
    /// Nothing when the file cannot be read.
    static std::optional<std::string> ImgToBase64String(const std::string& path);
    /// Throws for bad Base64; empty for bytes that are no picture.
    static Shared<Texture> Base64StringToTexture(std::string base64Str);
    /// The box around the pixels that are not clear, counted from the lower left. For none, the start is past the end.
    static void GetClipMarginSize(Texture& texture, int& start_x, int& start_y, int& end_x, int& end_y);

    // Texts

    /// Both leave the first half in `msg`, with "..." behind it, and give the rest: by words, or by length.
    static std::string SplitLongText(std::string& msg);
    static std::string SplitLongText2(std::string& msg);
    /// The middle of a character, in the label's own space; zero when there is none. It is the last one of `obj`; the
    /// one before `obj` or else before `charIndex`; the one before `obj`, which is looked for from `startIndex` on.
    static Vec2 GetPosAtText(const Ref<Label>& text, std::string_view obj);
    static Vec2 GetPosAtText2(const Ref<Label>& text, int charIndex, std::string_view obj = {});
    static Vec2 GetPosAtText3(const Ref<Label>& text, int startIndex, std::string_view obj = {});

    // Nodes

    static void SetSizeWidth(const Ref<Node>& selfRectTrans, float sizeWidth);
    static void ForceRefresh(const Ref<Node>& rect);
    /// Takes no account of rotation or scale. Throws unless `target` is inside `parent`.
    static Vec3 GetTransformPositionByParent(const Ref<Node>& parent, const Ref<Node>& target);
    static Vec2 WorldPointToUILocalPoint(const Ref<Node>& parentRectTransform, Vec3 worldPosition);
    static Ref<Node> CreateFillRectTransfrom(const Ref<Node>& parent);
    static Ref<Image> CreateImage(const Ref<Node>& parent, float width, float height, Vec2 anchorMin, Vec2 anchorMax,
                                  Vec2 pivot, Vec2 anchoredPosition, Vec3 localScale);

private:
    static bool JudgeHaveApp(const std::string& packageName);
    /// The entry's turn among the currencies that fly, and whether it is the last.
    static int GetFlyIndex(const List<List<int>>& rewardArr, int propId, bool& needRefresh);
    void RewardFlyAnimation(Vec3 startPos, const List<int>& rewardData, int propTime, Action<> callBack,
                            const List<List<int>>& rewardArr);
    Routine NumJump(int propId, int addCount, int startNum, bool needRefresh);
};

} // namespace Zandrel
