#pragma once

#include "game/playerdata/ELanguageType.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class LanguageCheckPanel;
class ResDownloadList;
class DataOfficialBook;
struct GetChapterScriptListResDef;

/// One language edition of the book under the resource check: brings the book's configuration up to date, then asks
/// for that edition's chapter scripts.
class CheckLanguageGrid : public Component {
public:
    void Init(const Ref<LanguageCheckPanel>& panel, ELanguageType language, int book, int languageBook);
    void OnClickButton();
    void LoadConfig();
    void SendGetChapter();

    ELanguageType LanguageType = ELanguageType::EN;
    int bookId = 0;
    int languageBookId = 0;
    Shared<DataOfficialBook> dataOfficialBook;

private:
    void OnCreated() override;

    Ref<Button> button;
    Ref<Label> Text;
    FIELDS(CheckLanguageGrid, button, Text)

    Shared<ResDownloadList> m_configBatch;
    Ref<LanguageCheckPanel> m_panel;
};

/// The step behind a book row's "CheckRes": a button a language the book is open in.
class LanguageCheckPanel : public Component {
public:
    void Show(int book);
    void OnClickClose();
    /// Where the chosen edition's scripts go.
    static void OnChapterScripts(const GetChapterScriptListResDef& res);
    const List<Ref<CheckLanguageGrid>>& Grids() const { return m_grids; }

private:
    void OnCreated() override;
    void OnActivated() override;

    Ref<Node> gridFrame;
    Ref<Button> btnClose;
    Ref<CheckLanguageGrid> checkLanguageGrid;
    FIELDS(LanguageCheckPanel, gridFrame, btnClose, checkLanguageGrid)

    int bookId = 0;
    List<Ref<CheckLanguageGrid>> m_grids;
};

} // namespace Zandrel
