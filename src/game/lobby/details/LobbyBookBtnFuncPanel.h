#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class GameEventArgs;

/// The favourite, comment, reset and language buttons under a book. Favourite taps show at once and are sent a second
/// after the last one, or at once when the panel changes book or ends, so that a tap is never lost.
class LobbyBookBtnFuncPanel : public Component {
public:
    static constexpr float FavoriteSettle = 1;

    /// The reset button shows only with `isDetailPanel`.
    void SetProperty(Shared<DataOfficialBook> bookInfo, Action<> restartCall, bool isDetailPanel);
    void RefreshFavorite();

    void OnFavoritesBtnClick();
    /// Sends the outcome of the taps, if they changed anything.
    void ConfirmFavorite();
    void OnClickComment();
    void OnResetClick();
    void OnClickLanguage();
    void BookFavoriteEvent(Ref<Object> sender, const GameEventArgs& args);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLanguageChanged();
    /// Shows the flag of the edition on show.
    void RefreshFlag();

    Ref<Button> btnFavorites, btnComment, btnReset, btnLanguage;
    Ref<Image> imgFavorites, imgNationalFlag;
    Ref<Label> labLikeCount;
    FIELDS(LobbyBookBtnFuncPanel, btnFavorites, btnComment, btnReset, btnLanguage, imgFavorites, imgNationalFlag,
           labLikeCount)

    Action<> m_restartCall;
    Shared<DataOfficialBook> m_bookInfo;
    /// The book whose taps wait to be confirmed.
    Shared<DataOfficialBook> m_pendingBook;
};

} // namespace Zandrel
