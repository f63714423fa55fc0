/*
 * Keeps a template's parsed XML and makes node trees from it. Parsing happens at construction,
 * while the plan for building nodes is derived on first use and then serves later instances too.
 */
#include "engine/templates/Template.h"

#include "engine/core/Log.h"
#include "engine/templates/Markup.h"
#include "engine/templates/NodePlan.h"

namespace Engine {
namespace {

const bool s_registered = Assets::RegisterDecoder(
    Template::Kind,
    [](std::string_view name, std::string_view bytes) -> Shared<Asset> { return MakeShared<Template>(name, bytes); });

} // namespace

Template::Template(std::string_view path, std::string_view xml) {
    name = path.substr(path.rfind('/') + 1);
    m_root = std::make_unique<Markup>(Markup::Parse(name, xml));
}

Template::~Template() = default;

// A plan that throws is not kept, so the next call tries again.
const NodePlan& Template::Plan() const {
    if (!m_plan) m_plan = std::make_unique<NodePlan>(NodePlan::Of(*this));
    return *m_plan;
}

Ref<Node> Template::Instantiate(Ref<Node> parent, bool active) const {
    try {
        const Ref<Node> root = Plan().Build(parent);
        // Activation waits until the tree is built. The plan can keep the root inactive, but
        // cannot activate it against the caller's wish.
        root->SetActive(active && Plan().active);
        return root;
    } catch (const TemplateError& error) {
        Log::Error("the template {} does not load: {}", name, error.what());
        return {};
    }
}

std::string Template::RootTag() const {
    return m_root->attributes.Get("tag");
}

// Empty text succeeds, so a field may name no template; an unknown path fails.
bool ParseValue(std::string_view text, Shared<Template>& value) {
    value = Assets::Find<Template>(text);
    return value || text.empty();
}

} // namespace Engine
