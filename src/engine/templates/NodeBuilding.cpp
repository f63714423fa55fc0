/*
 * Makes live nodes from a plan in two passes. The first creates the nodes and components and sets
 * plain values from text; the second fills the handle fields, which may point to nodes made later
 * than their owner. A value that cannot be read is logged, while a handle that does not fit
 * destroys the new tree and throws.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/templates/NodePlan.h"

namespace Engine {
namespace {

/// Records and maps are written as JSON, and a list as JSON or as values apart by "|".
bool SetFromText(void* value, const Codec& codec, std::string_view text) {
    using EKind = Codec::EKind;
    if (codec.kind == EKind::List && !text.starts_with('[')) {
        // "1 | 2" gives two pieces, trimmed to "1" and "2" and read by the element's codec. Text
        // starting with "[" goes to the JSON branch instead.
        const List<std::string> pieces = Strings::SplitNonEmpty(text, '|');
        void* first = codec.reset(value, pieces.size());
        for (std::size_t index = 0; index < pieces.size(); ++index)
            if (!SetFromText(codec.At(first, index), codec.element(), Strings::TrimView(pieces[index]))) return false;
        return true;
    }
    // Empty text clears a nullable value rather than being parsed.
    if (codec.kind == EKind::Nullable && text.empty()) {
        codec.clear(value);
        return true;
    }
    if (codec.kind != EKind::List && codec.kind != EKind::Dict && codec.kind != EKind::Record)
        return codec.FromText(value, text);
    try {
        Json::ReadInto(text, value, codec);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

bool PointAt(void* handle, const Codec& codec, Node& node) {
    // The node itself is tried first, then its components in order, and the first that the handle
    // accepts wins.
    return codec.setHandle(handle, &node) ||
           node.OwnedComponents().Any([&](const auto& component) { return codec.setHandle(handle, component.get()); });
}

class Builder {
public:
    Ref<Node> Make(const NodePlan& plan, const Ref<Node>& parent, bool active) {
        const Ref<Node> node = Node::Create(plan.name, parent, active);
        // Added before the children, so that a node's index equals its number in the plan.
        // Bindings rely on this.
        m_nodes.push_back(node.Get());
        node->SetTag(plan.tag);
        if (plan.layer) node->SetLayer(*plan.layer);
        plan.placement.ApplyTo(*node);
        for (const ComponentPlan& component : plan.components) node->Attach(MakeComponent(component, plan));
        for (const NodePlan& child : plan.children) Make(child, node, child.active);
        return node;
    }

    void Bind() {
        for (const auto& [component, record, owner] : m_unbound)
            for (const auto& [field, numbers] : component->bindings)
                for (int number : numbers) BindOne(*field, record, *m_nodes[number], *owner);
    }

private:
    // Points into the plan and the live component, so neither may go away before `Bind`.
    struct Unbound {
        const ComponentPlan* component;
        void* record;
        const NodePlan* owner;
    };

    std::unique_ptr<Component> MakeComponent(const ComponentPlan& plan, const NodePlan& owner) {
        std::unique_ptr<Component> component = plan.type->make();
        void* record = plan.type->fieldsOf(*component).record;
        // A picture that is missing should not cost the whole window.
        for (const auto& [field, text] : plan.settings)
            if (!SetFromText(field->In(record), *field->codec, text))
                Log::Error("{}: \"{}\" is not a value for {}::{}", owner.place, text, plan.type->name, field->name);
        component->SetEnabled(plan.enabled);
        if (!plan.bindings.empty()) m_unbound.push_back({&plan, record, &owner});
        return component;
    }

    static void BindOne(const Field& field, void* record, Node& target, const NodePlan& owner) {
        const bool isList = field.codec->kind == Codec::EKind::List;
        const Codec& codec = isList ? field.codec->element() : *field.codec;
        // `add` makes a new list element for the handle, so a list keeps the order of its numbers.
        if (!PointAt(isList ? field.codec->add(field.In(record), {}) : field.In(record), codec, target))
            throw TemplateError(owner.place, Format("the node {} has no {} for the field {}", target.Name(),
                                                    TypeName(*codec.type), field.name));
    }

    List<Node*> m_nodes;
    List<Unbound> m_unbound;
};

} // namespace

Ref<Node> NodePlan::Build(const Ref<Node>& parent) const {
    Builder builder;
    // Inactive whatever the plan says, because the handle fields are not set yet. The children get
    // their planned state.
    const Ref<Node> root = builder.Make(*this, parent, false);
    try {
        builder.Bind();
    } catch (const TemplateError&) {
        // The tree already hangs below `parent`, so a half-bound one has to be removed before the
        // error goes on.
        root->DestroyNow();
        throw;
    }
    return root;
}

} // namespace Engine
