#pragma once

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Engine {

struct Markup;
struct NodePlan;

/// A tree of nodes and components written in XML; docs/templates.md describes the language.
class Template : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Template;
    /// The styles, values and pieces that every template may use.
    static constexpr std::string_view ThemePath = "Kit/Theme";

    /// Throws, with the line, for malformed XML.
    Template(std::string_view name, std::string_view xml);
    ~Template() override;

    /// Makes the tree as the last child of `parent`. Its fields are filled and bound before any hook runs, and with
    /// `active` off no hook runs yet. A fault is logged with the template's name and line, and gives nothing.
    Ref<Node> Instantiate(Ref<Node> parent = {}, bool active = true) const;
    /// The same, giving a component of the root.
    template <class T>
    Ref<T> Instantiate(Ref<Node> parent = {}, bool active = true) const {
        const Ref<Node> root = Instantiate(parent, active);
        return root ? root->Get<T>() : Ref<T>();
    }

    /// The tag of the root, without making anything.
    std::string RootTag() const;
    const Markup& Root() const { return *m_root; }

private:
    const NodePlan& Plan() const;

    std::unique_ptr<Markup> m_root;
    mutable std::unique_ptr<NodePlan> m_plan;
};

/// By path, so that a field may name a template.
bool ParseValue(std::string_view text, Shared<Template>& value);

} // namespace Engine
