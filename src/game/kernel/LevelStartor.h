#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The scenes, which go by these names.
enum class EDomain {
    None = -1, ///< of a window that may live in every scene
    Login = 1,
    Lobby = 2,
    BookReader = 3,
    Wardrobe = 4,
    Transition = 5, ///< shown while a book is being opened
};
ENUM_NAMES(EDomain, None, Login, Lobby, BookReader, Wardrobe, Transition)

/// The start-up object that every scene holds. Its creation brings up whatever global objects are missing, and its
/// start opens the scene's windows. The game begins with `Scenes::Load("Login")`.
class LevelStartor : public SingletonObject<LevelStartor> {
public:
    /// Creates those of the objects that live for the whole run that are not there yet.
    static void SetupGlobal();

    /// Which scene is running.
    EDomain domain = EDomain::Login;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnQuit() override;

    void SetupLocal();
    /// Opens what the domain shows first.
    void RunOpening();
    void OnLevelLoginInit();
    void OnLevelLobbyInit();
    void OnLevelBookReaderInit();
    void OnLevelWardrobeInit();
};

} // namespace Zandrel
