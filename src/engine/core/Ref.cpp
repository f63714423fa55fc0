/*
 * Keeps a small counted block beside each object that can outlive it. The object holds one count
 * and each handle another; the object clears the block's pointer as it dies, and the last holder
 * deletes the block.
 */
#include "engine/core/Ref.h"

namespace Engine {

Lifeline::Lifeline(const Object* object) {
    if (object) *this = object->m_lifeline;
}

Lifeline::Lifeline(const Lifeline& other) : m_state(other.m_state) {
    if (m_state) m_state->holders.fetch_add(1, std::memory_order_relaxed);
}

Lifeline::Lifeline(Lifeline&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}

Lifeline& Lifeline::operator=(const Lifeline& other) {
    return *this = Lifeline(other);
}

Lifeline& Lifeline::operator=(Lifeline&& other) noexcept {
    // The old state leaves with the temporary, and moving onto itself gets its own state back from
    // the swap.
    Lifeline taken(std::move(other));
    std::swap(m_state, taken.m_state);
    return *this;
}

Lifeline::~Lifeline() {
    if (m_state && m_state->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_state;
}

Object::Object() {
    m_lifeline.m_state = new Lifeline::State{1, this};
}

Object::~Object() {
    Expire();
}

} // namespace Engine
