/*
 * Shows a choice's feedback in one of three items, picked by style. The window first checks that
 * at least one of the leading four attributes finds a row in option_feed_back, and hides itself if
 * none does. The item then fills in whatever its rows provide, skips the parts whose row or
 * control is missing, and starts its slide. Pictures arrive through a callback, possibly after the
 * slide has begun.
 */
#include "game/storywindows/choices/UIBookOptionFeedBackWindow.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/story/ConfigOptionFB.h"
#include "game/kernel/util/UtilString.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

/// The first four attributes name rows of the feedback table.
constexpr int AttributeCount = 5, RowCount = 4, RandomLow = 5, RandomHigh = 12;
// The slide covers 470 units, from 200 down to -270.
constexpr float StartY = 200, EndY = -270, SlideTime = 1;
constexpr char Folder[] = "lobby/common/icon/optionFB/";

// A position past the end of the list gives null, so callers may ask for any of the four without
// checking the length first.
Shared<ConfigOptionFB> Row(const List<int>& attributes, int index) {
    return index < attributes.Count() ? Config::Get()->option_feed_back->GetConfig(attributes[index]) : nullptr;
}

// The "#" is optional: "FF8800" is read as "#FF8800". Empty or unreadable text gives no colour,
// and the caller keeps what it has.
std::optional<Color> ColorOf(const std::string& hex) {
    Color color;
    if (hex.empty() || !ParseValue(hex.starts_with('#') ? hex : "#" + hex, color)) return std::nullopt;
    return color;
}

bool NamesAnyRow(const std::string& attributes) {
    const List<int> numbers = UtilString::SplitToInt(attributes, ',');
    // Stops before the fifth attribute, which is a number to display and must not be taken for a
    // row.
    for (int index = 0; index < std::min(numbers.Count(), RowCount); ++index)
        if (Row(numbers, index)) return true;
    return false;
}

} // namespace

REGISTER_COMPONENT(UIBookOptionFeedBackItem)
REGISTER_COMPONENT(UIBookOptionFeedBackWindow)

void UIBookOptionFeedBackItem::Show(const std::string& style, const std::string& text, const std::string& attributes) {
    txtTip->SetText(text);
    const List<int> numbers = UtilString::SplitToInt(attributes, ',');
    // A wrong length is only logged. The row lookups and the number below check the length
    // themselves, so a short list still shows what it can.
    if (numbers.Count() != AttributeCount) Log::Warning("选项反馈语句错误：属性长度不为5");

    if (txtNumber && style == "number") {
        int value = numbers.Count() >= AttributeCount ? numbers[4] : 0;
        // The + 1 lets 12 itself be drawn, as the upper end of the range is left out.
        if (value == 0) value = Random::Range(RandomLow, RandomHigh + 1);
        // 5 reads "+5" and -3 reads "-3"; a zero has already been replaced by a drawn number.
        txtNumber->SetText(value > 0 ? Concat("+", value) : Concat("-", -value));
    }
    // An earlier ribbon may have hidden the ground. It comes back here and goes again once this
    // feedback's ribbon has loaded.
    if (imgGlass) imgGlass->SetActive(true);
    if (const auto row = Row(numbers, 0); row && !row->bgName.empty() && imgBG)
        LoadSprite(imgBG.Get(), row->bgName, bg_resPath);
    if (const auto row = Row(numbers, 1); row && !row->iconName.empty() && imgIcon)
        LoadSprite(imgIcon.Get(), row->iconName, icon_resPath);

    // The item is reused, so without this reset a row lacking colours would keep those of the last
    // feedback.
    txtTip->SetColor(Color::White());
    txtTip->SetGradient(std::nullopt);
    if (const auto row = Row(numbers, 2)) {
        const auto top = row->wordsColor.Count() >= 1 ? ColorOf(row->wordsColor[0]) : std::nullopt;
        const auto bottom = row->wordsColor.Count() >= 2 ? ColorOf(row->wordsColor[1]) : std::nullopt;
        if (top) txtTip->SetColor(*top);
        // The gradient needs both colours; with the first alone the text stays in one flat colour.
        if (top && bottom) txtTip->SetGradient(*bottom);
    }
    if (const auto row = Row(numbers, 3); row && txtNumber)
        if (const auto outline = ColorOf(row->numberColor)) txtNumber->SetOutlineColor(*outline);
    PlayShowAnim();
}

std::string UIBookOptionFeedBackItem::NumberText() const {
    return txtNumber ? txtNumber->Text() : "";
}

// `path` is the member that remembers the last picture asked for on this image. The callback keeps
// its address beside its own copy of the name: if A is still loading when B is asked for, A's
// callback finds B there and leaves the image alone.
void UIBookOptionFeedBackItem::LoadSprite(const Ref<Image>& image, const std::string& name, std::string& path) {
    path = Folder + name;
    const std::string asked = path;
    const std::string* latest = &path;
    if (const auto files = FileSystemMgr::Get())
        files->LoadFileFromLobby(asked,
                                 {this,
                                  [this, image, asked, latest] {
                                      // A later feedback may have asked for another picture.
                                      if (*latest != asked) return;
                                      const auto sprite = ResLoader::LoadSprite(asked);
                                      if (!sprite) return;
                                      image->SetSprite(sprite);
                                      // A painted ribbon is its own ground; the plain one would frame it.
                                      if (imgBG && image == imgBG.Get() && imgGlass) imgGlass->SetActive(false);
                                  }},
                                 255);
}

void UIBookOptionFeedBackItem::PlayShowAnim() {
    const Ref<Node> node = GetNode();
    // Stops a slide still under way, or two would move the node at once when feedbacks follow
    // quickly.
    Tweens::Kill(node);
    node->SetAnchoredPosition({0, StartY});
    Tweens::SlideY(node, EndY, SlideTime).Ease(EEase::OutCubic);
}

void UIBookOptionFeedBackWindow::ShowWindow(const std::string& style, const std::string& text,
                                            const std::string& attributes) {
    // The item of an earlier style would otherwise stay visible beside the new one.
    for (const auto& item : {iconItem, normalItem, numberItem}) item->SetActive(false);
    // Without a row the line would be white on the plain ground, which nobody can read.
    if (!NamesAnyRow(attributes)) {
        Log::Error("The choice's feedback \"{}\" names no row of option_feed_back in \"{}\": it is not shown", text,
                   attributes);
        Hide();
        return;
    }
    Show();
    // Any style other than "icon" and "number" ends up in `normalItem`.
    m_shown = style == "icon" ? iconItem : style == "number" ? numberItem : normalItem;
    m_shown->SetActive(true);
    m_shown->Show(style, text, attributes);
}

} // namespace Zandrel
