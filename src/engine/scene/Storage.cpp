// Ties the files to the loop. It lives here because the service uses the files without a scene.

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

void CommitStore() {
    if (KeyValueStore* store = KeyValueStore::MainIfOpen()) store->Commit();
}

void FlushEverything() {
    Files::Flush();
    if (KeyValueStore* store = KeyValueStore::MainIfOpen()) store->Flush();
}

void CloseEverything() {
    Files::Flush();
    KeyValueStore::CloseMain();
}

[[maybe_unused]] const bool s_joined =
    Loop::Join(EPhase::EndOfFrame, CommitStore) && Loop::Join(EPhase::Pause, FlushEverything) &&
    Loop::Join(EPhase::Quit, FlushEverything) && Loop::Join(EPhase::Reset, CloseEverything);

} // namespace
} // namespace Engine
