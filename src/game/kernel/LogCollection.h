#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

class UIAlertWindow;
class UIWindow;

/// Listens to the log. It reports each distinct error to the service once in a run, unless the text begins with
/// "#ERR#", and asks the player what to do when a text says that the disk is full.
class LogCollection : public PersistentSingleton<LogCollection> {
public:
    void HandleLog(const LogEntry& entry);
    /// Deletes the downloaded books and pictures, and reloads the game.
    void OnDiskFullConfirm();
    /// Quits.
    void OnDiskFullCancel();
    /// For the start of a scene: a question that went with the last scene's windows, unanswered, is asked again.
    void AskAgainIfUnanswered();
    /// Whether the question about the full disk is the one on screen.
    bool IsAskingAboutFullDisk() const;

    /// The texts reported so far, each with its stack.
    const std::unordered_set<std::string>& Reported() const { return logErrorList; }

private:
    void OnCreated() override;

    void Report(const std::string& text);
    /// False when there is no window to ask in.
    bool AskAboutFullDisk();
    /// A question that another took the place of comes back once that one is closed.
    void OnWindowHidden(Ref<UIWindow> window);

    std::unordered_set<std::string> logErrorList;
    /// Set while the question is open.
    bool diskFull = false;
    /// The window that asks it.
    Ref<UIAlertWindow> m_question;
    /// Its number among the window's questions.
    int m_questionNumber = 0;
};

} // namespace Zandrel
