#pragma once

#include "engine/gfx/Mesh.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "engine/scene/Node.h"

namespace Engine {

/// All that animations change.
struct SkeletonPose {
    struct Slot {
        Color color;
        /// A view into the skeleton's data.
        std::string_view attachment;

        bool operator==(const Slot&) const = default;
    };

    void SetToSetup(const SkeletonData& data);
    /// What the animation has no timeline for stays as it is.
    void Apply(const SkeletonData& data, const SkeletonAnimation& animation, float time);
    /// Becomes a blend: `from` at weight 0, itself at 1. Attachments do not blend; they stay its own.
    void BlendFrom(const SkeletonPose& from, float weight);
    bool operator==(const SkeletonPose&) const = default;

    List<BonePose> bones;
    List<Slot> slots;
};

/// One figure: its pose, its skin and what its slots show. Bones and slots go by their index in the data.
class Skeleton {
public:
    explicit Skeleton(Shared<SkeletonData> data);

    const SkeletonData& Data() const { return *m_data; }
    const SkeletonPose& Pose() const { return m_pose; }
    void SetPose(const SkeletonPose& pose);
    /// Also forgets the attachments that were set, and restores the draw order.
    void SetToSetupPose();

    const Shared<Skin>& GetSkin() const { return m_skin; }
    /// False, and no change, for an unknown name.
    bool SetSkin(std::string_view name);
    /// From the skin, or else from the default one.
    Shared<Attachment> FindAttachment(int slot, std::string_view name) const;
    Shared<Attachment> ShownAttachment(int slot) const;
    /// The slot shows this, or nothing for an empty one, whatever the animations say.
    void SetAttachment(int slot, Shared<Attachment> attachment);

    /// The slots that are drawn, from back to front.
    const List<int>& DrawOrder() const { return m_drawOrder; }
    void SetDrawOrder(List<int> slots);
    Color Tint() const { return m_tint; }
    void SetTint(Color tint);
    /// Of the whole figure; a negative one mirrors it.
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale);

    /// From a bone's space to the figure's, in pixels. Its origin is where the bone is.
    const Affine& BoneMatrix(int bone) const { return m_matrices[bone]; }
    /// From back to front; a new mesh begins wherever the texture or the blending changes.
    const List<Mesh>& Meshes();

    /// The node that draws it, where its changes are noted. Without one they are noted as touching anything.
    void SetOwner(Ref<Node> node) { m_owner = std::move(node); }

private:
    void PlaceBones();
    void Changed();
    void AddToMeshes(int slot, Attachment& attachment, int& meshCount);

    Shared<SkeletonData> m_data;
    Ref<Node> m_owner;
    Shared<Skin> m_skin;
    SkeletonPose m_pose;
    List<std::optional<Shared<Attachment>>> m_setAttachments;
    List<int> m_drawOrder;
    Color m_tint;
    Vec2 m_scale{1, 1};
    List<Affine> m_matrices;
    List<Mesh> m_meshes;
    bool m_meshesStale = true;
};

} // namespace Engine
