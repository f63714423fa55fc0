#pragma once

#include "game/activities/popups/PopUpLogic.h"

namespace Zandrel {

class DataOfficialBook;

struct NewUserGetDayPassResDef;

/// Asks the service whether the player may be asked to rate the game, and shows the question when it says so.
class PopUpLogic_PopUp_Grade : public PopUpLogic {
public:
    void PopUp(Action<> callback, Action<> successCallBack, Action<> interruptCallBack, EPopUpType type) override;
    /// The service's answer; 1 allows the question.
    void AllowRatedAppRes(int allowShow);

private:
    /// A lost or refused answer goes on with the run, unless the check has moved on since.
    void OnRequestFailed(int asked);

    Action<> callBack, successCallBack;
    /// Counts the questions sent, so that only the last one's answer or failure counts.
    int m_asked = 0;
    bool m_waiting = false;
};

/// Gives a new player a day pass for a story already begun, once for each login.
class PopUpLogic_PopUp_NewDayPass : public PopUpLogic {
public:
    void Init(const ConfigPopUpFunction& row) override;
    void PopUp(Action<> callback, Action<> successCallBack, Action<> interruptCallBack, EPopUpType type) override;
    void OnNewUserGetDayPassRes(const NewUserGetDayPassResDef& res);

    bool isShowDayPass = false;

private:
    void OnRequestFailed(int asked);
    /// The window of the new player's pass that is held already, for its book.
    void ShowHeldPass(const Shared<DataOfficialBook>& book);

    Action<> callBack, successCallBack;
    int m_asked = 0;
    bool m_waiting = false;
};

} // namespace Zandrel
