#include "engine/core/Dict.h"

namespace Engine {
namespace {

constexpr size_t FirstBucketCount = 8;

/// Whole numbers hash to themselves, and ids often share their low bits.
size_t Slot(size_t hash, size_t bucketCount) {
    constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    return (hash * GoldenRatio >> 32) & (bucketCount - 1);
}

} // namespace

DictBase::Link* DictBase::Bucket(size_t hash) const {
    return m_buckets.empty() ? nullptr : m_buckets[Slot(hash, m_buckets.size())];
}

void DictBase::AddToBucket(Link* link) {
    link->sameBucket = std::exchange(m_buckets[Slot(link->hash, m_buckets.size())], link);
}

void DictBase::Attach(Link* link) {
    if (size() == m_buckets.size()) {
        m_buckets.assign(std::max(FirstBucketCount, size() * 2), nullptr);
        for (Link* old = m_first; old; old = old->next) AddToBucket(old);
    }
    AddToBucket(link);
    link->previous = m_last;
    (m_last ? m_last->next : m_first) = link;
    m_last = link;
    ++m_count;
}

void DictBase::Detach(Link* link) {
    Link** place = &m_buckets[Slot(link->hash, m_buckets.size())];
    while (*place != link) place = &(*place)->sameBucket;
    *place = link->sameBucket;
    (link->previous ? link->previous->next : m_first) = link->next;
    (link->next ? link->next->previous : m_last) = link->previous;
    --m_count;
    ++m_removals;
}

void DictBase::Swap(DictBase& other) noexcept {
    m_buckets.swap(other.m_buckets);
    std::swap(m_first, other.m_first);
    std::swap(m_last, other.m_last);
    std::swap(m_count, other.m_count);
    ++m_removals;
    ++other.m_removals;
}

void DictBase::ThrowMissingKey() {
    throw Error("the key is not in the map");
}

void DictBase::ThrowRepeatedKey() {
    throw Error("the key is in the map already");
}

void DictBase::ThrowChangedDuringWalk() {
    throw Error("an entry was removed from a map during a walk over it");
}

} // namespace Engine
