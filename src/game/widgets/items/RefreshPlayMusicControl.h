#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class AudioClip;
} // namespace Engine

namespace Zandrel {

/// Plays a book's music on the music channel, downloading it first if need be. Only the latest request is heard.
class RefreshPlayMusicControl : public Component {
public:
    /// A name in "Books/common/music/". False while the file has yet to come; true if it plays or the name is empty.
    bool RefreshMusic(const std::string& name);
    /// Also gives up the music that has yet to come.
    void Stop();

private:
    static std::string GetFilePath(const std::string& name);
    void PlayMusic(const std::string& name);
    void OnClipLoaded(const std::string& name, const Shared<AudioClip>& clip);
    static void Play(const Shared<AudioClip>& clip);

    Dict<std::string, Shared<AudioClip>> clipDic;
    /// What is wanted now; empty after `Stop`.
    std::string musicName;
};

} // namespace Zandrel
