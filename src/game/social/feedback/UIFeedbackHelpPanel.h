#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// One of the help tab's questions, its answer cut to 80 characters until it is opened.
class UIFeedbackHelpItem : public Component {
public:
    static constexpr int ShortAnswer = 80;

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

    Ref<Label> labTitle, labContent;
    Ref<Node> open, close;
    Ref<Button> btnArrow;
    FIELDS(UIFeedbackHelpItem, labTitle, labContent, open, close, btnArrow)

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
