/*
 * Turns a skeleton's pose into meshes. A `SkeletonPose` starts from the data's setup, and `Apply`
 * and `BlendFrom` change it; `Skeleton::SetPose` takes the result and has `PlaceBones` work out
 * the bone matrices at once. The meshes wait: `Changed` only marks them stale and asks for a
 * redraw, and `Meshes` rebuilds them when next called. Poses, matrices and set attachments go by
 * the data's indices, so they belong to one `SkeletonData`.
 */
#include "engine/motion/skeleton/Skeleton.h"

#include "engine/scene/Loop.h"

namespace Engine {

void SkeletonPose::SetToSetup(const SkeletonData& data) {
    bones.clear();
    slots.clear();
    for (const BoneData& bone : data.bones) bones.push_back(bone.setup);
    for (const SlotData& slot : data.slots) slots.push_back({slot.color, slot.attachment});
}

void SkeletonPose::Apply(const SkeletonData& data, const SkeletonAnimation& animation, float time) {
    using enum SkeletonAnimation::EChange;
    // Indexes without a check, so the pose must first be set to the setup of the same data. Bone
    // keys build on the setup, not on the current pose: a setup angle of 30 and a key of 15 give
    // 45 however often this runs.
    for (const auto& [change, target, keys, names] : animation.timelines) {
        const auto [x, y, z, w] = keys.Evaluate(time);
        switch (change) {
            case Move: bones[target].position = data.bones[target].setup.position + Vec2{x, y}; break;
            case Turn: bones[target].angle = data.bones[target].setup.angle + x; break;
            case Scale: bones[target].scale = data.bones[target].setup.scale * Vec2{x, y}; break;
            case Tint: slots[target].color = {x, y, z, w}; break;
            case Fade: slots[target].color.a = x; break;
            case Show:
                if (const TimedName* key = NameAt(names, time)) slots[target].attachment = key->name;
                break;
        }
    }
}

void SkeletonPose::BlendFrom(const SkeletonPose& from, float weight) {
    constexpr float fullTurn = 360;
    for (int i = 0; i < bones.Count(); ++i) {
        BonePose& bone = bones[i];
        bone.position = Lerp(from.bones[i].position, bone.position, weight);
        // Goes the short way round. From 350 to 10 at weight 0.25, the remainder is -20 and the
        // angle becomes 10 - 15 = -5, a quarter of the way from -10.
        bone.angle += std::remainder(from.bones[i].angle - bone.angle, fullTurn) * (1 - weight);
        bone.scale = Lerp(from.bones[i].scale, bone.scale, weight);
    }
    for (int i = 0; i < slots.Count(); ++i) slots[i].color = Lerp(from.slots[i].color, slots[i].color, weight);
}

Skeleton::Skeleton(Shared<SkeletonData> data) : m_data(std::move(data)), m_skin(m_data->skins.front()) {
    SetToSetupPose();
}

void Skeleton::SetPose(const SkeletonPose& pose) {
    if (pose == m_pose) return;
    m_pose = pose;
    PlaceBones();
}

void Skeleton::SetToSetupPose() {
    m_pose.SetToSetup(*m_data);
    m_setAttachments.assign(m_data->slots.size(), std::nullopt);
    m_drawOrder.clear();
    for (int slot = 0; slot < m_data->slots.Count(); ++slot) m_drawOrder.push_back(slot);
    PlaceBones();
}

bool Skeleton::SetSkin(std::string_view name) {
    const Shared<Skin> skin = m_data->FindSkin(name);
    if (!skin) return false;
    m_skin = skin;
    Changed();
    return true;
}

Shared<Attachment> Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    const Shared<Attachment> own = m_skin->Find(slot, name);
    return own ? own : m_data->skins.front()->Find(slot, name);
}

Shared<Attachment> Skeleton::ShownAttachment(int slot) const {
    // No value leaves the choice to the pose; a null pointer is a value too and shows nothing.
    return m_setAttachments[slot] ? *m_setAttachments[slot] : FindAttachment(slot, m_pose.slots[slot].attachment);
}

void Skeleton::SetAttachment(int slot, Shared<Attachment> attachment) {
    m_setAttachments[slot] = std::move(attachment);
    Changed();
}

void Skeleton::SetDrawOrder(List<int> slots) {
    // Checked before anything changes, so a bad index leaves the old order. A slot left out is not
    // drawn, and one listed twice is drawn twice.
    for (int slot : slots)
        if (!m_data->slots.HasIndex(slot)) ThrowBadIndex(slot, m_data->slots.size());
    m_drawOrder = std::move(slots);
    Changed();
}

void Skeleton::SetTint(Color tint) {
    if (std::exchange(m_tint, tint) != tint) Changed();
}

void Skeleton::SetScale(Vec2 scale) {
    if (std::exchange(m_scale, scale) != scale) PlaceBones();
}

const List<Mesh>& Skeleton::Meshes() {
    if (!std::exchange(m_meshesStale, false)) return m_meshes;
    int meshCount = 0;
    for (int slot : m_drawOrder)
        if (const auto attachment = ShownAttachment(slot)) AddToMeshes(slot, *attachment, meshCount);
    m_meshes.resize(meshCount);
    return m_meshes;
}

void Skeleton::AddToMeshes(int slot, Attachment& attachment, int& meshCount) {
    const Color color = m_tint * m_pose.slots[slot].color * attachment.color;
    if (color.a <= 0 || !attachment.GetSprite()) return;
    const Sprite& sprite = *attachment.GetSprite();
    const SlotData& slotData = m_data->slots[slot];

    const Mesh* last = meshCount > 0 ? &m_meshes[meshCount - 1] : nullptr;
    // Only the last mesh may be joined, as joining an earlier one would break the order from back
    // to front: normal, additive, normal gives three meshes even on one texture.
    if (!last || last->texture != sprite.texture || last->additive != slotData.additive) {
        if (meshCount == m_meshes.Count()) m_meshes.emplace_back();
        m_meshes[meshCount++].Clear();
    }
    Mesh& mesh = m_meshes[meshCount - 1];
    mesh.additive = slotData.additive;

    const int first = mesh.vertices.Count();
    // A size of zero means the sprite's own. With a size of (100, 50) and a pivot of (0.5, 0) the
    // rectangle starts at (-50, 0).
    const Vec2 size = attachment.size == Vec2() ? sprite.Size() : attachment.size;
    mesh.AddSprite(sprite, Rect::FromSize(-attachment.pivot * size, size), color);
    const Affine matrix = m_matrices[slotData.bone] * attachment.placement.Matrix();
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position = matrix.Apply(vertex.position);
}

void Skeleton::PlaceBones() {
    const Affine figure = Affine::Place({}, 0, m_scale);
    m_matrices.resize(m_data->bones.size());
    for (int i = 0; i < m_matrices.Count(); ++i) {
        const int parent = m_data->bones[i].parent;
        // Needs parents before their children in the list, which `ReadBone` ensures. The figure's
        // scale enters at the root and reaches the rest through it.
        m_matrices[i] = (parent < 0 ? figure : m_matrices[parent]) * m_pose.bones[i].Matrix();
    }
    Changed();
}

void Skeleton::Changed() {
    m_meshesStale = true;
    if (m_owner)
        m_owner->MarkChanged();
    else
        Loop::MarkChanged();
}

} // namespace Engine
