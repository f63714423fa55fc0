#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Toggle;
} // namespace Engine

namespace Zandrel {

struct BtnTab {
    Ref<Toggle> tabButton;
    /// Belongs to the tab, and is hidden by `Init`.
    Ref<Node> tabGrid;
    /// The page, made on first use.
    Ref<Node> instantiate;
};

/// The base of a strip of tabs whose pages slide sideways.
class UITabTagControl : public Component {
public:
    /// False without a toggle.
    bool Add(const Ref<Toggle>& button, const Ref<Node>& grid);
    /// Makes the strip the only listener of each toggle.
    void RegisterButtons();
    Ref<Node> FindGrid(const Ref<Toggle>& button) const;
    Ref<Toggle> FindButton(const Ref<Node>& grid) const;
    /// -1 when there is no such tab.
    int FindIndex(const Ref<Node>& grid) const;
    int FindIndex(const Ref<Toggle>& button) const;
    void JumpToIndex(int index);
    /// Ignored during a slide.
    void OnClickBtn(bool on, int index);

protected:
    void OnStarted() override;
    /// Shows the first page.
    virtual void Init();
    virtual void RefreshTargetGrid(int index) = 0;
    virtual Ref<Node> CreateInstantiate(int index) = 0;
    virtual void OnTweenComplete(int index);

    /// How far pages slide, and in how many seconds. The height and the content are for subclasses.
    int width = 1080;
    int height = 1920;
    float time = 0.2f;
    OptionalRef<Node> content;
    FIELDS(UITabTagControl, width, height, time, content)

    List<BtnTab> btnTabs;
    int m_iIndexNow = 0;
    bool m_bMoving = false;

private:
    Ref<Node> PageOf(int index);
};

} // namespace Zandrel
