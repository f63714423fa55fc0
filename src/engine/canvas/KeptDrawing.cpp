/*
 * Keeps the drawings of subtrees that stay the same and splices them into a draw list instead of
 * drawing them anew. Begin opens a frame with a new stamp, Add compares a node's changes,
 * placement, tint and list state with what it noted before, and End drops the entries that Add did
 * not meet. A drawing is recorded into a list of its own that starts with the caller's state, then
 * appended with its indices shifted. The switch and the mark counter are shared by all instances.
 */
#include "engine/canvas/KeptDrawing.h"

#include "engine/scene/Loop.h"

namespace Engine {
namespace {

bool s_enabled = true;
/// The last mark given to a drawing kept.
uint64_t s_lastMark = 0;

int SlotIn(const DrawList::Batch& batch, const Texture* texture) {
    for (int slot = 0; slot < batch.textureCount; ++slot)
        if (batch.textures[slot].Get() == texture) return slot;
    return -1;
}

/// Whether the shader of `batch` already does all that `other` needs.
bool Serves(const DrawList::Batch& batch, const DrawList::Batch& other) {
    for (int slot = 0; slot < other.textureCount; ++slot)
        if (SlotIn(batch, other.textures[slot].Get()) < 0) return false;
    return (other.features & ~batch.features) == 0;
}

} // namespace

DrawListSplice::Entry DrawListSplice::EntryOf(const DrawList& list) {
    // Needs at least one clip on the list's stack.
    const DrawList::Clip& clip = list.m_clips.back();
    return {list.View(),
            clip.rect,
            clip.round,
            clip.radius,
            list.m_clips.Count(),
            list.m_baseTransform,
            list.m_baseMaterial.Get(),
            list.m_mask,
            list.m_maskIsNew,
            list.m_maskCutoff};
}

void DrawListSplice::Begin(DrawList& part, const DrawList& list) {
    part.Reset(list.View());
    part.m_clips = list.m_clips;
    part.m_baseTransform = list.m_baseTransform;
    part.m_baseMaterial = list.m_baseMaterial;
    part.m_mask = list.m_mask;
    part.m_maskIsNew = list.m_maskIsNew;
    part.m_maskCutoff = list.m_maskCutoff;
}

bool DrawListSplice::CanJoin(const DrawList::Batch& last, const DrawList::Batch& next) {
    if (last.material != next.material || last.mask != next.mask || last.maskCutoff != next.maskCutoff ||
        next.clearsMask)
        return false;
    if (last.material && last.textures[0] != next.textures[0]) return false;
    // A large batch must already have every texture and feature of the other, so joining never
    // adds to what it needs.
    if ((last.large && !Serves(last, next)) || (next.large && !Serves(next, last))) return false;
    // Counts the textures of both together: three and two with one in common need four slots.
    int textures = last.textureCount;
    for (int slot = 0; slot < next.textureCount; ++slot)
        if (SlotIn(last, next.textures[slot].Get()) < 0) ++textures;
    return textures <= DrawList::TextureSlots;
}

void DrawListSplice::Append(DrawList& list, const DrawList& part, uint64_t mark) {
    const auto firstVertex = uint32_t(list.m_vertices.size());
    const size_t firstIndex = list.m_indices.size();
    list.m_vertices.insert(list.m_vertices.end(), part.m_vertices.begin(), part.m_vertices.end());
    // Extras are either absent or one per vertex, so gaps on both sides are filled: 4 old vertices
    // without extras and 6 new ones with them give 4 blank entries, then the 6.
    if (!part.m_extras.empty() || !list.m_extras.empty()) {
        list.m_extras.resize(firstVertex);
        list.m_extras.insert(list.m_extras.end(), part.m_extras.begin(), part.m_extras.end());
        list.m_extras.resize(list.m_vertices.size());
    }
    list.m_indices.insert(list.m_indices.end(), part.m_indices.begin(), part.m_indices.end());
    for (size_t i = firstIndex; i < list.m_indices.size(); ++i) list.m_indices[i] += firstVertex;

    for (int i = 0; i < part.m_batches.Count(); ++i) {
        DrawList::Batch batch = part.m_batches[i];
        batch.firstIndex += int(firstIndex);
        // Noted before any joining, so the range covers this part's indices alone.
        if (mark != 0 && batch.indexCount > 0) list.m_copies.push_back({batch.firstIndex, batch.indexCount, mark, i});
        if (i > 0 || list.m_batches.empty() || !CanJoin(list.m_batches.back(), batch)) {
            list.m_batches.push_back(std::move(batch));
            continue;
        }
        // Its textures take the slots that the last batch gives them, and its vertices say so.
        DrawList::Batch& last = list.m_batches.back();
        std::array<int, DrawList::TextureSlots> slots{};
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            int joined = SlotIn(last, batch.textures[slot].Get());
            if (joined < 0) {
                joined = last.textureCount++;
                last.textures[joined] = batch.textures[slot];
            }
            slots[slot] = joined;
        }
        last.features |= batch.features;
        last.large |= batch.large;
        // The counts can be added up because the new indices follow straight on those of the last
        // batch.
        last.indexCount += batch.indexCount;
        // Only the vertices up to the highest one this batch uses are renumbered, since later
        // batches keep their own slots. This relies on the first batch's vertices coming first in
        // the part.
        uint32_t end = firstVertex;
        for (int k = 0; k < batch.indexCount; ++k) end = std::max(end, list.m_indices[batch.firstIndex + k] + 1);
        for (uint32_t v = firstVertex; v < end; ++v) {
            float& slot = list.m_vertices[v].style.y;
            // If the batch's slot 0 became slot 2 of the last batch, a vertex with 0 now says 2.
            // Values outside the slot range stay as they are.
            if (slot >= 0 && slot < DrawList::TextureSlots) slot = float(slots[int(slot)]);
        }
    }
    list.m_mask = part.m_mask;
    list.m_maskIsNew = part.m_maskIsNew;
    list.m_maskCutoff = part.m_maskCutoff;
}

void KeptDrawing::SetEnabled(bool enabled) {
    s_enabled = enabled;
}

bool KeptDrawing::IsEnabled() {
    return s_enabled;
}

void KeptDrawing::Begin() {
    // While off, neither the frame nor the stamps move, so changes made meanwhile still count as
    // newer once it is on again.
    if (!s_enabled) return;
    ++m_frame;
    m_lastStamp = m_stamp;
    m_stamp = Loop::KeepDrawing();
}

// A node that changed before frame 1 is left to the caller there, recorded in frame 2 and only
// appended in frame 3. If it moves in frame 4, its new state is noted and the caller draws it; if
// it then rests, frame 5 records it again.
bool KeptDrawing::Add(const Node& node, Color tint, DrawList& list, const Draw& draw) {
    if (!s_enabled) return false;
    const DrawListSplice::Entry entry = DrawListSplice::EntryOf(list);
    const bool unplaced = Loop::LastUnplacedChange() > m_lastStamp;
    auto found = m_held.find(&node);
    if (found == m_held.end()) {
        // What changed since the last drawing may well change again in the next.
        if (unplaced || node.ChangedAt() > m_lastStamp) return false;
        found = m_held.emplace(&node, Held{const_cast<Node*>(&node), DrawList()}).first;
    } else {
        Held& held = found->second;
        // The key is only an address, so the reference must also still lead to this node.
        const bool holds = held.node.Get() == &node && node.ChangedAt() <= held.stamp &&
                           Loop::LastUnplacedChange() <= held.stamp && held.world == node.WorldMatrix() &&
                           held.tint == tint && held.entry == entry;
        // Set even when the drawing no longer holds, or End would drop the entry.
        held.frame = m_frame;
        if (holds && held.drawn) {
            DrawListSplice::Append(list, held.list, held.mark);
            return true;
        }
        if (!holds) {
            // It moves with what is around it, or its list's state changed: it is kept once it stays as it is now.
            held = {const_cast<Node*>(&node), DrawList(), m_stamp, node.WorldMatrix(), tint, entry, m_frame};
            return false;
        }
    }
    Held& held = found->second;
    held.stamp = m_stamp;
    held.world = node.WorldMatrix();
    held.tint = tint;
    held.entry = entry;
    held.frame = m_frame;
    held.drawn = true;
    // A new mark for each recording, so that different contents never share one. Counting starts
    // at 1, as 0 means no mark.
    held.mark = ++s_lastMark;
    DrawListSplice::Begin(held.list, list);
    draw(held.list);
    DrawListSplice::Append(list, held.list, held.mark);
    return true;
}

void KeptDrawing::End() {
    if (s_enabled) std::erase_if(m_held, [&](const auto& entry) { return entry.second.frame != m_frame; });
}

} // namespace Engine
