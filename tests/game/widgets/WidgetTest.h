#pragma once

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "support/CanvasScene.h"

namespace Zandrel {

/// Widgets written in place, on the interface's canvas, with the packed art at hand.
class WidgetTest : public WindowTest {
protected:
    using Finger = CanvasScene;
    static constexpr Vec2 Middle{540, 960};

    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
    }

    /// Makes the markup the content of a screen-filling node, lets it start, and gives its first `T`.
    template <class T>
    Ref<T> Make(std::string_view markup) {
        m_root = Template("Test", Concat("<Node anchor='fill'>", markup, "</Node>"))
                     .Instantiate(UI::Get()->GetNormalCanvas()->GetNode());
        RunFrames(2);
        return m_root->GetInChildren<T>(true);
    }
    Ref<Node> Named(std::string_view name) const { return m_root->FindDescendant(name); }
    std::string TextOf(std::string_view name) const { return Named(name)->Get<Label>()->Text(); }
    /// An action that adds its word to `m_heard`.
    Action<> Note(std::string word) {
        return {this, [this, word] { m_heard.push_back(word); }};
    }
    List<std::string> Heard() { return std::exchange(m_heard, {}); }

    Ref<Node> m_root;
    List<std::string> m_heard;
};

} // namespace Zandrel
