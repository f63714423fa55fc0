/*
 * Turns an expanded template into a `NodePlan`. `MakePlan` numbers the nodes, takes out the
 * attributes that belong to the node and assigns the rest to component fields as text. `Bind` then
 * goes over the finished tree and replaces ids with node numbers for the handle fields. Unknown
 * names and missing required ids throw a `TemplateError` here, before any node is created.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/templates/Expansion.h"
#include "engine/templates/NodePlan.h"

namespace Engine {
namespace {

using Lineage = List<const NodePlan*>;

/// Added to a node by naming one of their fields, if no component it has takes that attribute.
constexpr const char* ImpliedComponents[] = {"LayoutItem", "Fitter", "AspectFitter", "Group"};

// Reading the fields takes an instance, so one is made on the first request and discarded. Only
// the address of its type info is kept.
const TypeInfo& FieldsOf(const ComponentType& type) {
    static Dict<const ComponentType*, const TypeInfo*> known;
    const TypeInfo*& info = known.GetOrAdd(&type);
    if (!info) info = &type.fieldsOf(*type.make()).info;
    return *info;
}

const Field* FindField(const ComponentType& type, std::string_view attribute) {
    const Field* field = FieldsOf(type).Find(attribute);
    // The attribute "speed" finds a field `speed`, or else `m_speed`.
    return field ? field : FieldsOf(type).Find(Concat("m_", attribute));
}

bool IsHandleList(const Codec& codec) {
    return codec.kind == Codec::EKind::List && codec.element().kind == Codec::EKind::Handle;
}

/// The engine's own components find their parts by themselves.
bool MustBeBound(const Field& field) {
    // "N6Engine" begins the mangled name of a class in the namespace `Engine`, 6 being the length
    // of that word.
    return !IsHandleList(*field.codec) && !field.codec->mayStayEmpty &&
           !std::string_view(field.declaredIn->name()).starts_with("N6Engine");
}

// Taking the attribute out matters: what is left in the end is assigned to component fields.
std::string TakeAttribute(Attributes& attributes, std::string_view key, std::string fallback = {}) {
    std::string value = attributes.Get(key, std::move(fallback));
    attributes.Remove(key);
    return value;
}

ComponentPlan& GetOrAddComponent(NodePlan& plan, std::string_view name) {
    const ComponentType* type = ComponentType::Named(name);
    if (!type) throw TemplateError(plan.place, Format("there is no component, piece or template \"{}\"", name));
    // A node gets at most one component of a type here, so naming it again finds the first. Use
    // the returned reference before adding another, since the list may move its elements.
    for (ComponentPlan& component : plan.components)
        if (component.type == type) return component;
    return plan.components.emplace_back(ComponentPlan{type});
}

/// The component that an attribute is meant for: the one it names, else the first that has such a field.
ComponentPlan& ComponentFor(NodePlan& plan, std::string_view key) {
    // "Image.color" asks for the component `Image`, which is added if the node has none.
    if (const size_t dot = key.find('.'); dot != key.npos) return GetOrAddComponent(plan, key.substr(0, dot));
    // A plain "enabled" goes to the first component.
    for (ComponentPlan& component : plan.components)
        if (key == "enabled" || FindField(*component.type, key)) return component;
    for (const char* name : ImpliedComponents)
        if (const ComponentType* type = ComponentType::Named(name); type && FindField(*type, key))
            return GetOrAddComponent(plan, name);
    throw TemplateError(plan.place, Format("nothing on {} takes \"{}\"", plan.name, key));
}

void Assign(NodePlan& plan, std::string_view key, const std::string& text) {
    ComponentPlan& component = ComponentFor(plan, key);
    // Without a dot, `find` gives npos, and adding 1 wraps to 0, which keeps the whole key.
    const std::string_view name = key.substr(key.find('.') + 1);
    if (name == "enabled") {
        component.enabled = text != "false";
    } else if (const Field* field = FindField(*component.type, name)) {
        component.settings.push_back({field, text});
    } else {
        throw TemplateError(plan.place, Format("{} has no field \"{}\"", component.type->name, name));
    }
}

NodePlan MakePlan(Expanded& element, int& count) {
    NodePlan plan;
    Attributes& attributes = element.attributes;
    // Numbered before its children, in the order in which `Builder::Make` creates nodes. The two
    // must stay in step, or bindings would reach the wrong nodes.
    plan.number = count++;
    plan.place = element.place;
    plan.isTemplateRoot = element.isTemplateRoot;
    plan.id = TakeAttribute(attributes, "id");
    // The id has to be taken first, because it stands in for a missing name. Without either, the
    // element's name is used.
    plan.name = TakeAttribute(attributes, "name", plan.id.empty() ? element.name : plan.id);
    plan.tag = TakeAttribute(attributes, "tag");
    plan.active = TakeAttribute(attributes, "active") != "false";
    if (attributes.Contains("layer")) plan.layer = Layers::Named(TakeAttribute(attributes, "layer"));
    plan.placement = Placement::Take(attributes, plan.place);
    // Components come before attributes, so that an attribute without a dot can find the component
    // that has its field.
    for (const std::string& name : element.components) GetOrAddComponent(plan, name);
    for (const auto& [key, text] : attributes) Assign(plan, key, text);
    for (Expanded& child : element.children) plan.children.push_back(MakePlan(child, count));
    return plan;
}

void CollectById(const NodePlan& plan, std::string_view id, bool enter, List<int>& numbers) {
    if (plan.id == id) numbers.push_back(plan.number);
    if (!enter) return;
    // The root of a nested template can be found by its id, but its children are not searched.
    for (const NodePlan& child : plan.children) CollectById(child, id, !child.isTemplateRoot, numbers);
}

/// Looks in the component's own subtree, then in ever larger ones around it.
List<int> FindById(const Lineage& lineage, std::string_view id, bool lookAround) {
    List<int> numbers;
    // Stops at the first level with a match, so a near node hides a farther one with the same id.
    // All matches within that level's subtree are returned.
    for (int level = lineage.Count() - 1; level >= 0 && numbers.empty(); --level) {
        CollectById(*lineage[level], id, true, numbers);
        if (!lookAround) break;
    }
    return numbers;
}

void BindField(ComponentPlan& component, const Field& field, const Lineage& lineage) {
    const auto isForField = [&](const ComponentPlan::Setting& setting) { return setting.field == &field; };
    // An attribute for a handle field holds ids. Without one, the field's own name serves as the
    // id.
    const int given = component.settings.FindIndex(isForField);
    // An id that was written out must be found. An optional field without one looks only in its
    // own subtree and may stay unbound.
    const bool required = given >= 0 || MustBeBound(field);
    const std::string ids = given >= 0 ? component.settings[given].text : std::string(field.name);
    // The text names nodes and is not a value, so it must not reach `SetFromText`.
    component.settings.RemoveIf(isForField);

    List<int> nodes;
    for (const std::string& id : Strings::SplitNonEmpty(ids, ' ')) {
        const List<int> found = FindById(lineage, id, required);
        if (found.empty() && required)
            throw TemplateError(lineage.back()->place,
                                Format("no node has the id \"{}\" for {}::{}", id, component.type->name, field.name));
        nodes.Append(found);
    }
    if (nodes.empty()) return;
    // A single handle takes the first match in tree order.
    if (!IsHandleList(*field.codec)) nodes.resize(1);
    component.bindings.push_back({&field, std::move(nodes)});
}

void Bind(NodePlan& plan, Lineage& lineage) {
    // The path from the root to this node, which `FindById` climbs. It is popped again below, so
    // siblings do not see each other on it.
    lineage.push_back(&plan);
    for (ComponentPlan& component : plan.components)
        for (const Field& field : FieldsOf(*component.type).fields)
            if (field.codec->kind == Codec::EKind::Handle || IsHandleList(*field.codec))
                BindField(component, field, lineage);
    for (NodePlan& child : plan.children) Bind(child, lineage);
    lineage.pop_back();
}

} // namespace

NodePlan NodePlan::Of(const Template& source) {
    Expanded root = Expanded::Of(source);
    int count = 0;
    NodePlan plan = MakePlan(root, count);
    Lineage lineage;
    // Only now, since a field may name a node that comes later, and the plans no longer move while
    // the lineage points to them.
    Bind(plan, lineage);
    return plan;
}

} // namespace Engine
