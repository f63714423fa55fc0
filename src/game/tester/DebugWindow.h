#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

class CheckResBooksWindow;
class ResBookGrid;
struct GetChapterScriptListResDef;

/// A small window of resource tools, reached from a console shortcut. Its one button opens the check of books.
class DebugWindow : public Component {
public:
    /// The last one made.
    static inline Ref<DebugWindow> Instance;
    /// The pages of the book ranking asked for, so that the catalogue knows every book.
    static constexpr int RankPages = 10, BooksAPage = 20, RankOrder = 1;

    /// Asks for every book, and makes the window's button.
    void ShowDebugWindow();
    void AskAllBook();
    void LoadButton(const std::string& name, Action<> action);
    void OnClickResButton();
    void OnClickClose();

    bool HasButtons() const { return m_made; }

private:
    void OnCreated() override;
    void AskRankPage(int page);

    Ref<CheckResBooksWindow> checkResBooksWindow;
    Ref<Node> buttonFrame;
    /// Its child "Text" is the label.
    Ref<Button> buttonCheckRes;
    Ref<Button> btnCloseDebugWindow;
    FIELDS(DebugWindow, checkResBooksWindow, buttonFrame, buttonCheckRes, btnCloseDebugWindow)

    bool m_made = false;
};

/// Every book, each with a button a language; the chosen edition's chapters are compiled a frame each, every command
/// checking that its files are there, so that what is missing shows in the log.
class CheckResBooksWindow : public Component {
public:
    /// Shows the rows whose book's name holds the text, letter case counting.
    void OnValueChanged(const std::string& text);
    /// The chosen edition's scripts, compiled under `ResBookGrid::BookName`. Refused in the reading scene.
    void CheckRes(const GetChapterScriptListResDef& chapters);
    /// Makes the check's reader anew; never in the reading scene.
    void LoadBookReader();
    void OnClickClose();

    bool IsChecking() const { return mask->IsActiveSelf(); }
    const Dict<std::string, Ref<ResBookGrid>>& Rows() const { return resButtons; }

private:
    void OnCreated() override;
    void OnActivated() override;
    Routine CheckChapters(GetChapterScriptListResDef chapters);

    Ref<Input> inputResSearch;
    Ref<Node> bookFrame, mask;
    Ref<ResBookGrid> resBookGrid;
    Ref<Button> btnCloseCheckRes;
    FIELDS(CheckResBooksWindow, inputResSearch, bookFrame, mask, resBookGrid, btnCloseCheckRes)

    /// By the books' global names.
    Dict<std::string, Ref<ResBookGrid>> resButtons;
};

/// A book of the check, whose button folds its languages out.
class ResBookGrid : public Component {
public:
    /// The book whose scripts were asked for last: the check compiles under it.
    static inline std::string BookName;

    void Init(const Ref<CheckResBooksWindow>& window, int bookId);
    void OnClickCheckRes();
    void OnClickLanguage(int language);

    int m_iBookId = 0;

private:
    void OnCreated() override;

    Ref<Button> buttonBook;
    Ref<Label> textBook;
    Ref<Node> languageFrame;
    Ref<Button> languageGrid;
    FIELDS(ResBookGrid, buttonBook, textBook, languageFrame, languageGrid)

    Ref<CheckResBooksWindow> m_window;
};

} // namespace Zandrel
