#pragma once

#include <map>

#include "engine/core/Action.h"
#include "engine/motion/Playhead.h"
#include "engine/motion/skeleton/Skeleton.h"

namespace Engine {

/// One playing of an animation on a track.
class TrackEntry {
public:
    /// Seconds into the present loop.
    float Time() const { return m_playhead.Time(); }
    /// Jumps there, past any events. At or past the end, it completes with the next frame.
    void SetTime(float seconds);
    /// It has played through at least once.
    bool IsComplete() const { return m_complete; }

    Shared<SkeletonAnimation> animation;
    int track = 0;
    bool loop = false;
    /// Seconds still to wait once its turn has come. Until then the track shows what it showed before.
    float delay = 0;
    float speed = 1;
    float mixSeconds = 0;
    /// At the end of each loop, after the listeners of the tracks.
    Signal<> OnComplete;

private:
    friend class SkeletonTracks;

    Playhead m_playhead;
    /// What it is blending from, and for how long it has.
    Shared<TrackEntry> m_previous;
    float m_mixed = 0;
    bool m_begun = false;
    bool m_complete = false;
};

/// What a skeleton is playing. A higher track wins where two change the same thing; what none changes is as in the
/// setup pose. A listener may do anything, and an entry that it replaces or clears is not heard of again.
class SkeletonTracks {
public:
    explicit SkeletonTracks(Shared<SkeletonData> data) : m_data(std::move(data)) {}

    /// Replaces what the track plays and has queued. Both throw `Error` for an unknown animation.
    Shared<TrackEntry> Set(int track, std::string_view animation, bool loop);
    /// Plays when the entry before it next gets to its end.
    Shared<TrackEntry> Queue(int track, std::string_view animation, bool loop, float delay = 0);
    /// Empty for an empty track. An entry that does not loop stays, holding its last pose.
    Shared<TrackEntry> Current(int track) const;
    /// With all tracks empty the skeleton stays as it is.
    void Clear(int track);
    void ClearAll();

    /// Lets the time pass, poses the skeleton, then tells the listeners. Without `pose` the skeleton is posed only
    /// when `CatchUp` is next called, as for one that no one can see.
    void Update(float seconds, Skeleton& skeleton, bool pose = true);
    /// Poses the skeleton as the last update would have, if it did not.
    void CatchUp();

    Signal<Shared<TrackEntry>> OnComplete;
    /// With the event's name.
    Signal<const std::string&> OnEvent;

private:
    /// An event, or without a name a completion.
    struct Notice {
        Shared<TrackEntry> entry;
        std::string event;
    };

    Shared<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop) const;
    static void AdvanceTrack(List<Shared<TrackEntry>>& entries, float seconds, List<Notice>& notices);
    static std::optional<float> Advance(const Shared<TrackEntry>& entry, float seconds, bool mayLoop,
                                        List<Notice>& notices);
    void Apply(const TrackEntry& entry, SkeletonPose& pose) const;
    void Pose(Skeleton& skeleton);

    Shared<SkeletonData> m_data;
    /// The current entry, then those queued. None is empty.
    std::map<int, List<Shared<TrackEntry>>> m_tracks;
    SkeletonPose m_pose;
    /// Of the update under way.
    List<Notice> m_untold;
    /// The skeleton that the last update left unposed.
    Skeleton* m_behind = nullptr;
};

} // namespace Engine
