/*
 * Copies a subtree in two passes. The first makes the nodes and components and notes which copy
 * stands for which original; the second walks the copied fields and turns handles to noted
 * originals into handles to their copies. The top copy stays inactive until it is under its new
 * parent, so creation hooks wait for the finished clone.
 */
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

class Cloner {
public:
    /// The copy is inactive and has no parent, so that nothing sees it half made.
    Ref<Node> CopyTree(const Node& original, const Ref<Node>& parent = {}) {
        // The top copy starts inactive whatever the original's flag; those below take their own
        // flag at once, as the inactive ancestor holds them back.
        const Ref<Node> copy = Node::Create(original.Name(), parent, parent && original.IsActiveSelf());
        m_copies[&original] = copy.Get();
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetAnchors(original.AnchorMin(), original.AnchorMax());
        copy->SetPivot(original.Pivot());
        copy->SetSizeDelta(original.SizeDelta());
        // This brings over z, but the parentless top copy takes the whole local position as its
        // anchored one: an anchor point of 50 and an anchored position of 10 give 60. The next
        // call puts the 10 back.
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetAnchoredPosition(original.AnchoredPosition());
        copy->SetLocalScale(original.LocalScale());
        copy->SetLocalRotation(original.LocalRotation());
        for (const auto& component : original.OwnedComponents()) CopyComponent(*component, *copy);
        for (const auto& child : original.OwnedChildren())
            if (!child->IsBeingDestroyed()) CopyTree(*child, copy);
        return copy;
    }

    // Must wait for the whole tree, as a field may refer to a node that was copied after it.
    void RemapHandles() {
        for (const ComponentType::Fields& fields : m_copiedFields) RemapRecord(fields.record, fields.info);
    }

private:
    void CopyComponent(Component& original, Node& node) {
        const ComponentType* type = ComponentType::Of(original);
        if (!type) return Log::Warning("{} is not registered, so a clone goes without it", TypeName(typeid(original)));
        std::unique_ptr<Component> copy = type->make();
        type->copyFields(*copy, original);
        const ComponentType::Fields to = type->fieldsOf(*copy);
        copy->SetEnabled(original.IsEnabled());
        m_copies[&original] = copy.get();
        m_copiedFields.push_back(to);
        node.Attach(std::move(copy));
    }

    void RemapRecord(void* record, const TypeInfo& type) {
        for (const Field& field : type.fields) Remap(field.In(record), *field.codec);
    }

    void Remap(void* value, const Codec& codec) {
        if (codec.kind == Codec::EKind::Handle) {
            // Null and objects outside the subtree have no entry, so such handles keep their
            // target.
            if (const auto copy = m_copies.find(codec.getHandle(value)); copy != m_copies.end())
                codec.setHandle(value, copy->second);
        } else if (codec.kind == Codec::EKind::Record) {
            RemapRecord(value, codec.Fields(value));
        } else if (codec.kind == Codec::EKind::List || codec.kind == Codec::EKind::Dict) {
            List<void*> elements;
            codec.Each(
                value,
                [](void* list, const void*, const void* element) {
                    static_cast<List<void*>*>(list)->push_back(const_cast<void*>(element));
                },
                &elements);
            for (void* element : elements) Remap(element, codec.element());
        }
    }

    std::unordered_map<const Object*, Object*> m_copies;
    std::vector<ComponentType::Fields> m_copiedFields;
};

} // namespace

Ref<Node> Node::Clone(Ref<Node> parent) const {
    Cloner cloner;
    const Ref<Node> copy = cloner.CopyTree(*this);
    cloner.RemapHandles();
    copy->SetParent(parent);
    // Comes last, so that creation hooks find the handles remapped and the node in its place.
    copy->SetActive(m_activeSelf);
    return copy;
}

} // namespace Engine
