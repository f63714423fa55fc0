#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// One style of a choice's feedback: a remark, an icon, or a number such as "+5".
class UIBookOptionFeedBackItem : public Component {
public:
    /// `attributes` are five whole numbers apart by ",": the rows of the background, the icon, the text's colours
    /// and the number's outline, and the number, where 0 draws one from 5 to 12.
    void Show(const std::string& style, const std::string& text, const std::string& attributes);
    void PlayShowAnim();
    std::string NumberText() const;

    OptionalRef<Image> imgIcon, imgBG;
    Ref<Label> txtTip;
    OptionalRef<Label> txtNumber;
    /// The plain ground under the text, shown while the row's painted ribbon is missing.
    OptionalRef<Node> imgGlass;
    FIELDS(UIBookOptionFeedBackItem, imgIcon, imgBG, txtTip, txtNumber, imgGlass)

private:
    void LoadSprite(const Ref<Image>& image, const std::string& name, std::string& path);

    std::string bg_resPath, icon_resPath;
};

/// A short line of feedback after a choice. It slides down from the top, and the next tap that moves the story on
/// hides it; taps pass through it.
class UIBookOptionFeedBackWindow : public UIWindow {
public:
    void ShowWindow(const std::string& style, const std::string& text, const std::string& attributes);
    Ref<UIBookOptionFeedBackItem> Shown() const { return m_shown; }

private:
    Ref<UIBookOptionFeedBackItem> iconItem, normalItem, numberItem;
    FIELDS(UIBookOptionFeedBackWindow, iconItem, normalItem, numberItem)

    Ref<UIBookOptionFeedBackItem> m_shown;
};

} // namespace Zandrel
