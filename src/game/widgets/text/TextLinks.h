#pragma once

#include "engine/canvas/text/Label.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tells of taps on the `<link=id>` parts of a label.
class TextMeshHyperLink : public Component {
public:
    using HrefClickEvent = Signal<const std::string&>;

    HrefClickEvent OnhrefClick;

private:
    void OnStarted() override;

    /// By default the one on its node.
    OptionalRef<Label> text;
    FIELDS(TextMeshHyperLink, text)
};

/// A label whose `<a href=target>` parts have a colour of their own, and tell their target when tapped.
class HyperlinkText : public Label {
public:
    using HrefClickEvent = Signal<const std::string&>;

    HrefClickEvent onHrefClick;

protected:
    void OnCreated() override;
    void BuildMesh(Mesh& mesh) override;

private:
    Color HyperlinkColor;
    FIELDS(HyperlinkText, HyperlinkColor)
};

} // namespace Zandrel
