#pragma once

#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/support/GameTest.h"

namespace Zandrel {

/// The stage of one of the sample books, with all its files at hand, and neither windows nor a script.
class StageTest : public GameTest {
protected:
    enum class EBook { Layered, Skeletal, OldStyle };

    /// Replaces the stage that was open. The roles start in their first face, outfit and hair; hat 1 hides the hair.
    void Open(EBook book);
    /// Brings the role on stage at once, fully opaque.
    Ref<Actor> Enter(const std::string& role, EScenePos side, bool choosing = false);
    void AddResource(EResSubDir kind, std::string name, std::string resName, std::string book, std::string type = {});

    Ref<BookReaderMgr> m_reader;
    Ref<BookSceneMgr> m_stage;
    Ref<BookCamera> m_rig;
    Ref<BookRoleMgr> m_roles;
};

} // namespace Zandrel
