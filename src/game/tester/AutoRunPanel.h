#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Input;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class AutoRunGrid;
class DataOfficialBook;

/// Reads the chosen books one after another with no hand on the screen: each from its first chapter, auto-play on
/// All, every chapter's end going on to the next, and the lobby's start opening the next book once one has no
/// further chapter. While the run lasts, the game's errors are kept in a file of their own.
class AutoRunPanel : public Component {
public:
    /// The chosen books that the run has still to open, in the order chosen.
    static inline List<int> AutoBooks;
    static inline bool BooksAutoRunning = false;
    /// The ending window has laid out its list: at the lobby's start, the reader came back from a book's end.
    static inline bool Finished = false;

    /// What the lobby's start does during a run, instead of showing the lobby: false when no run is between books.
    /// The next book opens; with none left the run stops, and the lobby shows as ever.
    static bool ContinueAtLobbyStart();

    void OnInputfieldChanged(const std::string& text);
    void OnClickRun();
    void OnClickPause();
    void OnClickBack();
    /// Ends the run: auto-play back to Normal, the choice forgotten. A book being read stays open.
    void Pause();

    const Dict<std::string, Ref<AutoRunGrid>>& Grids() const { return autoRunGrids; }

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// Opens the first chosen book still in the catalogue at its first chapter; false when none is left.
    static bool EnterNextBook();

    Ref<Input> inputRunSearch;
    Ref<Node> objRunContent;
    Ref<AutoRunGrid> autoRunGrid;
    Ref<Button> btnBack, btnRun, btnPause;
    FIELDS(AutoRunPanel, inputRunSearch, objRunContent, autoRunGrid, btnBack, btnRun, btnPause)

    /// By the books' `m_sName`.
    Dict<std::string, Ref<AutoRunGrid>> autoRunGrids;
};

/// A book of a list of the console to choose from, ticked while its id is among the chosen. A tap anywhere on the
/// row flips it.
class ChosenBookRow : public Component {
public:
    void Init(int bookId);
    void OnToggleChanged(bool on);
    void SetOn(bool on);

    int m_iBookId = 0;

protected:
    void OnCreated() override;
    virtual List<int>& Chosen() const = 0;

private:
    Ref<Label> texName;
    Ref<Toggle> toggle;
    FIELDS(ChosenBookRow, texName, toggle)
};

/// A book of the auto-run's list.
class AutoRunGrid : public ChosenBookRow {
    List<int>& Chosen() const override;
};

/// Keeps the errors met during an automatic run, a message and its indented stack an entry, in "Log/Log.txt" of
/// the home.
class AutoRunDebugLogger {
public:
    static std::string Path();
    /// Empties the file.
    static void ClearLog();
    /// Listens to the game's log, once however often it is called.
    static void Init();
    /// Appends an error while a run is on; every other entry is passed over.
    static void LogError(const std::string& message, const std::string& stack, ELogLevel level);

private:
    static void OnEntry(const LogEntry& entry);
};

} // namespace Zandrel
