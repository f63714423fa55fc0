#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
enum class ETicketType;
struct BookExposureData;

/// The Play button of the details page: what a tap will do for the book's state, what it will cost, and the tap.
class UILobbyBtnPlayPanel : public Component {
public:
    /// `openSource` travels with the book into the reader; `restartBookCallback` runs after the whole book was reset.
    void InitPlayState(Shared<DataOfficialBook> bookInfo, Action<> restartBookCallback, const std::string& openSource,
                       Shared<BookExposureData> _logData);
    void RefreshPlayState();
    void OnBtnClick();

    void HandleNormalTicketType(ETicketType ticketType);
    void BookRestartConfirm();
    void BookRestartFinished();
    /// Remembers the book as entered from a banner, when it was opened from one.
    void ChangeBannerRecord();

    const Shared<DataOfficialBook>& Book() const { return m_bookInfo; }

protected:
    void OnCreated() override;

private:
    void HandleUnreadableState();
    void HandleCanReadState();
    void ShowCost(const std::string& sprite, const std::string& amount, bool struck);
    void StartOpenCountdown();
    void OpenCountdown();
    void StartFreeCountdown();
    void FreeCountdown();
    void StartAllFreeCountdown();
    void AllFreeCountdown();
    void StartDayPassCountdown();
    void DayPassCountdown();
    /// The play decision that every Play control of the lobby shares.
    void PlayDecision();

    Ref<Button> btnOpen;
    Ref<Node> panelOpen, hlg, panelDayPass, objTicket, imgLine, objVideo, allFreeActObj;
    Ref<Label> labTag, labDayPassTime, txtCost, allFreeTimeText, labComingSoon;
    Ref<Image> imgIcon;
    FIELDS(UILobbyBtnPlayPanel, btnOpen, panelOpen, hlg, panelDayPass, objTicket, imgLine, objVideo, allFreeActObj,
           labTag, labDayPassTime, txtCost, allFreeTimeText, labComingSoon, imgIcon)

    Action<> m_restartBookCallback;
    Shared<DataOfficialBook> m_bookInfo;
    std::string m_sOpenSource;
    Shared<BookExposureData> bookExposureData;
};

} // namespace Zandrel
