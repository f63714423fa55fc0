#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class Image;
class RawImage;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class UITransferAccountLogic;
class UITransferAccountRuleWindow;
class UIDiskResources;

/// One question of the rules page; a tap opens its answer.
class UITransferAccountHelpItem : public Component {
public:
    void InitItem(int index, Ref<UITransferAccountRuleWindow> ruleWindow);
    void OnClickItem();
    int Index() const { return m_iIndex; }

private:
    void OnCreated() override;

    Ref<Label> txtQuestion;
    FIELDS(UITransferAccountHelpItem, txtQuestion)

    int m_iIndex = 0;
    Ref<UITransferAccountRuleWindow> m_RuleWindow;
};

/// The answer to one question, over the rules page. Its card is as tall as the question and the answer need; the
/// first answer comes with a picture.
class UITransferAccountFAQPanel : public Component {
public:
    /// Room of the card beyond its two texts: the margins, the close button and the rule between them.
    static constexpr float TextRoom = 360;
    /// Room around the first answer's picture.
    static constexpr float PictureRoom = 70;

    void ShowPanel(int index);
    std::string GetAnswer() const;
    void HidePanel();
    int Index() const { return m_iIndex; }
    bool IsShown() const;

private:
    void OnCreated() override;

    Ref<Label> txtQuestion, txtAnswer;
    Ref<Node> imgBg, panelImage;
    Ref<Button> btnClose;
    FIELDS(UITransferAccountFAQPanel, txtQuestion, txtAnswer, imgBg, panelImage, btnClose)

    int m_iIndex = 0;
};

/// The transfer's rules with today's cost and limits, and the questions players ask most, each opening its answer.
class UITransferAccountRuleWindow : public UIWindow {
public:
    /// Where the picture goes in the rules text: the first run of six line breaks.
    static constexpr std::string_view PictureGap = "\n\n\n\n\n\n";
    /// The transfer's banner among the lobby's files, shown over a built-in picture once it has loaded.
    static constexpr auto BannerFolder = "banner";
    static constexpr auto BannerFile = "account_transfer_img_banner"; // a root of a lobby file, not a sprite

    void Show() override;
    void HandleEscape() override;
    void OnClickHelpItem(int index);
    int QuestionCount() const { return m_helpItems.Count(); }
    Ref<UITransferAccountFAQPanel> FAQPanel() const { return m_FAQDetailPanel; }

protected:
    void OnCreated() override;

private:
    void OnBannerLoaded(int result);
    void PlaceTips();

    Ref<Label> txtDes;
    Ref<Node> prefUITransferAccountHelpItem, FAQContent, panelTips, imgDefault;
    Ref<UITransferAccountFAQPanel> m_FAQDetailPanel;
    Ref<ScrollView> scroll;
    Ref<UIDiskResources> imgBanner;
    FIELDS(UITransferAccountRuleWindow, txtDes, prefUITransferAccountHelpItem, FAQContent, panelTips, imgDefault,
           m_FAQDetailPanel, scroll, imgBanner)

    bool m_bFirstInit = true;
    List<Ref<UITransferAccountHelpItem>> m_helpItems;
    Ref<UITransferAccountLogic> m_Logic;
};

/// Puts a picture where a run of blank lines leaves room for it in a text: across the text, its top at the line
/// that ends before the run.
void PlacePictureInText(const Ref<Label>& text, std::string_view gap, const Ref<Node>& picture);

} // namespace Zandrel
