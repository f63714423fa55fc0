/*
 * Moves each track's entries through time and turns them into one pose. `Update` first advances
 * the tracks and collects notices, then poses, and only then calls listeners, so that these do not
 * change the tracks while they are being walked. An entry keeps the one it took over from in
 * `m_previous`, which goes on playing until the blend is over. Posing can lag behind: `m_behind`
 * remembers the skeleton until `CatchUp`.
 */
#include "engine/motion/skeleton/SkeletonTracks.h"

namespace Engine {

void TrackEntry::SetTime(float seconds) {
    m_playhead = Playhead(std::clamp(seconds, 0.f, animation->length));
    // Set back before its end, an entry can complete again.
    if (seconds < animation->length) m_complete = false;
}

Shared<TrackEntry> SkeletonTracks::MakeEntry(int track, std::string_view animation, bool loop) const {
    auto entry = MakeShared<TrackEntry>();
    entry->animation = m_data->FindAnimation(animation);
    if (!entry->animation) throw Error(Format("The skeleton {} has no animation \"{}\"", m_data->name, animation));
    entry->track = track;
    entry->loop = loop;
    entry->mixSeconds = m_data->mixSeconds;
    return entry;
}

Shared<TrackEntry> SkeletonTracks::Set(int track, std::string_view animation, bool loop) {
    // Made first, so that an unknown animation throws before the track has changed.
    const Shared<TrackEntry> entry = MakeEntry(track, animation, loop);
    // An entry still in its delay shows nothing of its own, so the new one takes over what that
    // one was to blend from.
    if (const auto current = Current(track)) entry->m_previous = current->m_begun ? current : current->m_previous;
    Clear(track);
    m_tracks[track].push_back(entry);
    return entry;
}

Shared<TrackEntry> SkeletonTracks::Queue(int track, std::string_view animation, bool loop, float delay) {
    const Shared<TrackEntry> entry = MakeEntry(track, animation, loop);
    entry->delay = delay;
    m_tracks[track].push_back(entry);
    return entry;
}

Shared<TrackEntry> SkeletonTracks::Current(int track) const {
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : found->second.front();
}

void SkeletonTracks::Clear(int track) {
    // The skeleton keeps the pose that the tracks gave it last.
    CatchUp();
    m_tracks.erase(track);
    m_untold.RemoveIf([&](const Notice& notice) { return notice.entry->track == track; });
}

void SkeletonTracks::ClearAll() {
    CatchUp();
    m_tracks.clear();
    m_untold.clear();
}

void SkeletonTracks::Update(float seconds, Skeleton& skeleton, bool pose) {
    if (m_tracks.empty()) return;
    // The pose follows from the tracks' times alone, so it may wait until it is looked at.
    for (auto& [track, entries] : m_tracks) AdvanceTrack(entries, seconds, m_untold);
    m_behind = &skeleton;
    if (pose) CatchUp();

    while (!m_untold.empty()) {
        const Notice notice = m_untold.front();
        // Taken out before it is told, as a listener may clear a track and so change this list.
        m_untold.RemoveAt(0);
        if (!notice.event.empty()) {
            OnEvent(notice.event);
            continue;
        }
        OnComplete(notice.entry);
        notice.entry->OnComplete();
    }
}

void SkeletonTracks::AdvanceTrack(List<Shared<TrackEntry>>& entries, float seconds, List<Notice>& notices) {
    for (;;) {
        const Shared<TrackEntry> entry = entries.front();
        const bool last = entries.Count() == 1;
        // With 0.1 s left in the current entry, a step of 0.25 s at speed 1 hands 0.15 s on to the
        // next.
        const std::optional<float> leftOver = Advance(entry, seconds, last, notices);
        if (!leftOver || last) return;
        entries.RemoveAt(0);
        entries.front()->m_previous = entry;
        seconds = *leftOver;
    }
}

std::optional<float> SkeletonTracks::Advance(const Shared<TrackEntry>& entry, float seconds, bool mayLoop,
                                             List<Notice>& notices) {
    // The one blended from keeps moving, but its events and completions go unheard.
    if (List<Notice> unheard; entry->m_previous) Advance(entry->m_previous, seconds, true, unheard);
    // A step of 0.15 s against a delay of 0.1 s leaves 0.05 s to play.
    const float waited = std::clamp(entry->delay, 0.f, seconds);
    entry->delay -= waited;
    if (entry->delay > 0) return {};
    seconds -= waited;
    entry->m_begun = true;
    entry->m_mixed += seconds;
    // A mix of 0 ends here at once, so that `Apply` does not come to divide by it.
    if (entry->m_mixed >= entry->mixSeconds) entry->m_previous = nullptr;

    const SkeletonAnimation& animation = *entry->animation;
    const bool repeats = entry->loop && animation.length > 0;
    List<std::string> events;
    const auto advance = [&](float time) {
        const auto leftOver = entry->m_playhead.Advance(time, animation.length, animation.events, events);
        for (std::string& event : std::exchange(events, {})) notices.push_back({entry, std::move(event)});
        return leftOver;
    };
    const std::optional<float> leftOver = advance(seconds * entry->speed);
    if (!leftOver) return {};
    // A finished entry that does not loop reaches its end again with each update, but is told of
    // once.
    if (!std::exchange(entry->m_complete, true) || repeats) notices.push_back({entry});
    if (repeats && mayLoop) {
        entry->m_playhead = Playhead();
        // However many loops a step spans, it tells of one end: 4.5 s left over in a 2 s animation
        // resumes at 0.5 s.
        advance(std::fmod(*leftOver, animation.length));
    }
    return leftOver;
}

void SkeletonTracks::CatchUp() {
    if (Skeleton* skeleton = std::exchange(m_behind, nullptr)) Pose(*skeleton);
}

void SkeletonTracks::Pose(Skeleton& skeleton) {
    if (m_tracks.empty()) return;
    m_pose.SetToSetup(*m_data);
    // The map runs from the lowest track up, so higher ones are applied over lower ones.
    for (auto& [track, entries] : m_tracks) Apply(*entries.front(), m_pose);
    skeleton.SetPose(m_pose);
}

void SkeletonTracks::Apply(const TrackEntry& entry, SkeletonPose& pose) const {
    if (!entry.m_begun) {
        if (entry.m_previous) Apply(*entry.m_previous, pose);
        return;
    }
    if (!entry.m_previous) return pose.Apply(*m_data, *entry.animation, entry.Time());
    // Both sides of the blend start from what the lower tracks made. At 0.05 s into a mix of 0.2 s
    // the share is 0.25.
    SkeletonPose before = pose;
    Apply(*entry.m_previous, before);
    pose.Apply(*m_data, *entry.animation, entry.Time());
    pose.BlendFrom(before, entry.m_mixed / entry.mixSeconds);
}

} // namespace Engine
