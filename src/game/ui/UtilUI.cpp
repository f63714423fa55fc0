/*
 * Gathers stateless helpers for windows: looking up configuration rows and badge sprites, opening
 * links, converting dates and images, splitting text, and finding or building nodes. The badge
 * functions meet in `FindBadge`, and prices pass through `RoundedPercentOff` on the way. The text
 * position functions turn a search result into an offset in UTF-16 units and leave the geometry to
 * `MiddleOfCharacterBefore`. Several helpers read the user's data, the configuration or the UI
 * manager, so these must exist before the call.
 */
#include "game/ui/UtilUI.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Screen.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/scene/Shell.h"
#include "engine/text/RichText.h"
#include "game/config/WorldParam.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/kernel/util/DateTime.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// A sprite name prefix and the figures for which that series has a badge.
struct BadgeSeries {
    const char* prefix;
    List<int> figures;
};

/// The atlas turns the English name into that of the player's language.
Shared<Sprite> FindBadge(std::initializer_list<BadgeSeries> allSeries, int figure, std::string_view suffix) {
    // The first series that lists the figure wins: 30 with the suffix "_en" becomes
    // "coins_off_30_en". A figure in none of them gives an empty sprite.
    for (const BadgeSeries& series : allSeries)
        if (series.figures.Contains(figure))
            return UIAtlasMgr::Get()->GetSpriteByName(Concat(series.prefix, figure, suffix), EAtlasType::MulLanguage);
    return {};
}

int RoundedPercentOff(int64_t original, int64_t discounted) {
    constexpr int Step = 5;
    const int64_t percent = original == 0 ? 0 : (original - discounted) * 100 / original;
    // Rounds to the nearest multiple of 5. From 1000 to 670 is 33 percent, whose remainder of 3
    // lifts it to 35, while 32 percent has a remainder of 2 and falls to 30.
    return Numbers::Narrow((percent / Step + (percent % Step > Step / 2)) * Step);
}

int64_t LocalSeconds(int date) {
    // Added in 64 bits, so that the offset cannot overflow a date near the limit of an int.
    return int64_t{date} + Time::UtcOffsetSeconds(date);
}

/// The middle of the last character that shows before this many UTF-16 units of the label's visible text.
Vec2 MiddleOfCharacterBefore(const Label& label, int end) {
    const std::string visible = label.VisibleText();
    // Trailing spaces are cut so that the position falls on a character that can be seen.
    std::string before = Strings::TrimEnd(Strings::Substring16(visible, 0, end));
    // With nothing visible before the offset, the first character stands in.
    if (before.empty()) before = Strings::Substring16(visible, 0, 1);
    const List<Rect> boxes = label.BoxesOf(before);
    if (boxes.empty()) return {};
    const float advance = static_cast<float>(label.AdvanceOf(Strings::ToUtf16(before).back()));
    // The last box ends at the right edge of the character, so half its advance leads back to the
    // middle: an edge at 120 and an advance of 16 give 112.
    return {boxes.back().max.x - advance / 2, boxes.back().Center().y};
}

} // namespace

Shared<ConfigRow> UtilUI::GetPropConfig(int propId) {
    const Config& config = *Config::Get();
    // All seven tables are asked before the loop starts. Their order matters only if an id is in
    // more than one of them, as the first row found is returned.
    const Shared<ConfigRow> rows[] = {
        config.virtual_coin->GetPropById(propId),  config.picture_frame->GetFrameById(propId),
        config.puzzle_prop->GetPuzzleById(propId), config.prop->GetPropByPropType(propId),
        config.wardrobe_item_common->Find(propId), config.wardrobe_item_male->Find(propId),
        config.wardrobe_item_female->Find(propId)};
    for (const Shared<ConfigRow>& row : rows)
        if (row) return row;
    return {};
}

float UtilUI::GetScreenRate() {
    // Height over width of the screen, divided by the same ratio of the design: 1 at the design's
    // proportions, more on a taller screen.
    return 1 / Screen::Aspect() / (UI::DesignSize.y / UI::DesignSize.x);
}

std::string UtilUI::GetLoginTypeImg() {
    switch (static_cast<ELoginType>(UserData().m_iLoginType)) {
        case ELoginType::Facebook: return "head_img_head_facebook";
        case ELoginType::Google: return "head_img_head_google";
        case ELoginType::Apple: return "head_img_head_apple";
        default: return {};
    }
}

std::string UtilUI::GetDiscountNumer(int origonPrice, int discountPrice) {
    return Concat(RoundedPercentOff(origonPrice, discountPrice), "%");
}

std::string UtilUI::StruckPrice(std::string_view price) {
    // Escaped, so that markup characters in the price are shown and not read as tags.
    return Concat("<s>", RichText::Escape(price), "</s>");
}

Shared<Sprite> UtilUI::GetDiscountImage(int origonPrice, int discountPrice) {
    // The rounded figure is a multiple of 5, so badges such as 31 or 49 are reached only through
    // the overload that takes the discount itself.
    return GetDiscountImage(RoundedPercentOff(origonPrice, discountPrice));
}

Shared<Sprite> UtilUI::GetDiscountImage(int discount) {
    return FindBadge({{"coins_off_", {10, 15, 20, 25, 30, 35, 50}}, {"permanent_off_", {31, 36, 40, 45, 49, 54}}},
                     discount, "_en");
}

Shared<Sprite> UtilUI::GetValueImage(int value) {
    return FindBadge({{"segmented_value_", {190, 210, 230, 255, 270}},
                      {"limited_value_", {280, 290, 300, 310, 330, 340, 357, 380, 390, 400, 490, 590, 600, 780, 800}},
                      {"ice_break_value_", {500, 720}}},
                     value, DataCenter::GetLanguage2LastName(UserData().m_curLanguage.value(), true));
}

void UtilUI::OpenURL(const std::string& url, bool isAddHttps) {
    constexpr std::string_view Scheme = "https://";
    if (url.empty()) return;
    // Without `isAddHttps` the address is passed on unchanged, which keeps links with an app's own
    // scheme intact.
    if (!isAddHttps || url.starts_with(Scheme)) return Shell::OpenAddress(url);
    const std::string address = Concat(Scheme, url);
    Log::Info(address);
    Shell::OpenAddress(address);
}

void UtilUI::JumpToFacebook() {
    const bool hasApp = JudgeHaveApp("com.facebook.katana");
    OpenURL(WorldParam(hasApp ? "facebook_app_link" : "facebook_page", ""), !hasApp);
}

bool UtilUI::JudgeHaveApp(const std::string& packageName) {
    // Without the native side the app counts as absent, so `JumpToFacebook` falls back to the web
    // page.
    if (!NativeSender::Get()) return false;
    return NativeSender::Get()->GetInstalledPackages().Contains(packageName);
}

Shared<LinkType> UtilUI::ParseLink(std::string_view link) {
    return link.empty() ? nullptr : Json::Read<Shared<LinkType>>(link);
}

int UtilUI::GetDayOfWeek(int date) {
    // The first of January 1970 was a Thursday, so day 0 gives 4 and Sunday is 0.
    constexpr int SecondsInDay = 86400, DaysInWeek = 7, EpochWeekday = 4;
    const int days = Numbers::Floor(static_cast<double>(LocalSeconds(date)) / SecondsInDay);
    // The second remainder keeps days before 1970 in range: day -5 gives -1 at first, then 6, a
    // Saturday.
    return ((days + EpochWeekday) % DaysInWeek + DaysInWeek) % DaysInWeek;
}

std::string UtilUI::ConvertDateToG(int date) {
    // The product needs 64 bits, since present-day seconds times 1000 do not fit in an int.
    return DateTime::FromMilliseconds(LocalSeconds(date) * 1000).ToString();
}

std::optional<std::string> UtilUI::ImgToBase64String(const std::string& path) {
    const std::optional<std::string> bytes = Files::TryRead(path);
    return bytes ? std::optional(Base64::Encode(*bytes)) : std::nullopt;
}

Shared<Texture> UtilUI::Base64StringToTexture(std::string base64Str) {
    // The data prefix is not part of the Base64 text and has to go before decoding. A string
    // without one stays as it is.
    for (const char* type : {"png", "jgp", "jpg", "jpeg"})
        base64Str = Strings::Replace(base64Str, Concat("data:image/", type, ";base64,"), "");
    return Texture::FromEncodedChecked(Base64::Decode(base64Str));
}

void UtilUI::GetClipMarginSize(Texture& texture, int& start_x, int& start_y, int& end_x, int& end_y) {
    const Bitmap pixels = texture.ReadPixels();
    // Starts with the bounds reversed, so that the first pixel that is not transparent sets all
    // four. The ends are inclusive: pixels at x 1 and 2 give a width of end - start + 1 = 2. A
    // wholly transparent texture keeps these starting values, with start beyond end if it is
    // larger than one pixel.
    start_x = pixels.Width() - 1;
    start_y = pixels.Height() - 1;
    end_x = end_y = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.GetPixel(x, y).a == 0) continue;
            start_x = std::min(start_x, x);
            start_y = std::min(start_y, y);
            end_x = std::max(end_x, x);
            end_y = std::max(end_y, y);
        }
    }
}

std::string UtilUI::SplitLongText(std::string& msg) {
    const List<std::string_view> words = Strings::SplitViews(msg, ' ');
    // The views point into `msg`, so the offset must be taken before `msg` changes. "one two three
    // four" is cut at 8, before the third word, which leaves "one two..." and returns "three
    // four". A single word is returned whole, and `msg` becomes "...".
    const size_t cut = words[words.Count() / 2].data() - msg.data();
    std::string rest = msg.substr(cut);
    msg.resize(cut);
    msg = msg.substr(0, msg.find_last_not_of(' ') + 1) + "...";
    return rest;
}

std::string UtilUI::SplitLongText2(std::string& msg) {
    // The half is counted in UTF-16 units, but `find` needs bytes, hence the size of the prefix.
    // In "one two three four" the search starts at 9 and finds the space at 13, so `msg` becomes
    // "one two three..." and "four" is returned.
    const size_t space = msg.find(' ', Strings::Substring16(msg, 0, Strings::Length16(msg) / 2).size());
    // With no space in the second half nothing is split: the whole text is returned and `msg`
    // keeps only the dots.
    if (space == std::string::npos) return std::exchange(msg, "...");
    std::string rest = msg.substr(space + 1);
    msg = msg.substr(0, space) + "...";
    return rest;
}

Vec2 UtilUI::GetPosAtText(const Ref<Label>& text, std::string_view obj) {
    const int index = Strings::IndexOf16(text->VisibleText(), obj);
    // Adding the length aims at the last character of `obj`: "cd" in "ab cd" is found at 3, so the
    // end is 5 and the position is the middle of the "d". Text that is not found gives a zero
    // vector.
    return index < 0 ? Vec2() : MiddleOfCharacterBefore(*text, index + Strings::Length16(obj));
}

Vec2 UtilUI::GetPosAtText2(const Ref<Label>& text, int charIndex, std::string_view obj) {
    // Here the end is where `obj` begins, so the result is the character before it. With an empty
    // `obj`, `charIndex` serves as the end.
    return MiddleOfCharacterBefore(*text, obj.empty() ? charIndex : Strings::IndexOf16(text->VisibleText(), obj));
}

Vec2 UtilUI::GetPosAtText3(const Ref<Label>& text, int startIndex, std::string_view obj) {
    if (obj.empty()) return MiddleOfCharacterBefore(*text, 0);
    const int index = Strings::IndexOf16(Strings::Substring16(text->VisibleText(), startIndex), obj);
    // The index counts from `startIndex`, which is added back: a match at 3 after a start of 4
    // lies at 7.
    return index < 0 ? Vec2() : MiddleOfCharacterBefore(*text, startIndex + index);
}

void UtilUI::SetSizeWidth(const Ref<Node>& selfRectTrans, float sizeWidth) {
    selfRectTrans->SetSizeDelta({sizeWidth, selfRectTrans->SizeDelta().y});
}

void UtilUI::ForceRefresh(const Ref<Node>& rect) {
    Layout::RebuildNow(rect);
}

Vec3 UtilUI::GetTransformPositionByParent(const Ref<Node>& parent, const Ref<Node>& target) {
    Vec3 sum;
    // `parent` must be above `target`, because the walk ends only there. Only positions are
    // summed; the rotation and scale of the nodes between are left out.
    for (Ref<Node> node = target; node != parent; node = node->Parent()) sum += node->LocalPosition();
    return sum;
}

Vec2 UtilUI::WorldPointToUILocalPoint(const Ref<Node>& parentRectTransform, Vec3 worldPosition) {
    // Goes through screen coordinates, the common ground of the two spaces. The z of the world
    // position is dropped.
    return Canvas::ScreenToLocal(*parentRectTransform, UI::Get()->canvas->WorldToScreen(worldPosition.XY()));
}

Ref<Node> UtilUI::CreateFillRectTransfrom(const Ref<Node>& parent) {
    const Ref<Node> node = Node::Create("Fill", parent);
    // With the pivot at (0, 0), local positions count from a corner of the filled area and not
    // from its middle.
    node->SetPivot({});
    node->FillParent();
    return node;
}

Ref<Image> UtilUI::CreateImage(const Ref<Node>& parent, float width, float height, Vec2 anchorMin, Vec2 anchorMax,
                               Vec2 pivot, Vec2 anchoredPosition, Vec3 localScale) {
    const Ref<Node> node = Node::Create("Image", parent);
    node->SetSizeDelta({width, height});
    node->SetAnchors(anchorMin, anchorMax);
    node->SetPivot(pivot);
    node->SetAnchoredPosition(anchoredPosition);
    node->SetLocalScale(localScale);
    return node->Add<Image>();
}

} // namespace Zandrel
