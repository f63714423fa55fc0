#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Input;
} // namespace Engine

namespace Zandrel {

/// Opens a story, named by its big-book id, at a chapter counted from 1, as a tester.
class IntoBookPanel : public Component {
public:
    /// Asks for the book, runs `closeAction` and hides itself. A field that holds no whole number counts as 0.
    void OnClick();
    void OnClose();

    /// Run once the book has been asked for; the console closes itself by it.
    Action<> closeAction;

private:
    void OnCreated() override;

    Ref<Input> bookInput, chapterInput;
    Ref<Button> btnIntoBook, btnCloseIntoBook;
    FIELDS(IntoBookPanel, bookInput, chapterInput, btnIntoBook, btnCloseIntoBook)
};

} // namespace Zandrel
