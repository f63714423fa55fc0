#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class LayoutItem;
class Label;
} // namespace Engine

namespace Zandrel {

/// One of the help tab's questions, its answer cut to 80 characters until it is opened.
class UIFeedbackHelpItem : public Component {
public:
    static constexpr int ShortAnswer = 80;
    /// How long the answer takes to open or close.
    static constexpr float ResizeSeconds = 0.15f;

    void ShowInfo(int index);
    void OnArrowBtnClick();
    /// The tapped item toggles; any other closes.
    void OnArrowClickEvent(int index);
    void ChangeText(bool Expand);
    /// The answer as it shows when closed: whole up to 80 UTF-16 units, else cut there, never inside a pair.
    static std::string Shortened(const std::string& answer);

private:
    void OnCreated() override;
    void OnDeactivated() override;
    /// Once the label has its new height, the frame follows it.
    void ResizeContent();
    float AnswerHeight();

    Ref<Label> labTitle, labContent;
    Ref<Node> open, close;
    Ref<Button> btnArrow;
    Ref<LayoutItem> contentFrame;
    FIELDS(UIFeedbackHelpItem, labTitle, labContent, open, close, btnArrow, contentFrame)

    int m_iIndex = 0;
    std::string m_sWholeContent, m_sPartContent;
    bool m_bIsExpand = false;
};

/// The help tab: nine fixed questions, made once.
class UIFeedbackHelpPanel : public Component {
public:
    static constexpr int m_iDefaultHelpNum = 9;

    void LoadHelp();

private:
    Ref<Node> UIFeedbackHelpItemPref, Content;
    FIELDS(UIFeedbackHelpPanel, UIFeedbackHelpItemPref, Content)

    List<Ref<Node>> m_lstHelpItems;
};

} // namespace Zandrel
