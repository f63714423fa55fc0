#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The kinds of local notification; the number is the notification's id.
enum class LocalNotificationType {
    NewUserNextDay = 1,
    NewUserNextWeek = 2,
    TicketRecover = 3,
    PayUserNextDay = 4,
    PayUserNextWeek = 5,
    BFSweetGift = 100,
    Callback = 200,
    BOOK_TICKET_FULL = 300,
    USER_BOOK_2 = 301,
    USER_BOOK_TODAY_2 = 302,
    USER_BOOK_8 = 303,
    USER_BOOK_TODAY_8 = 304,
    ChallengeTask = 10000,
    DiamondCard = 100000000,
};

/// A platform's local notifications. The payload comes back when the player taps the notification: "name=value"
/// pairs joined by "&".
class INotification {
public:
    virtual ~INotification() = default;
    /// `triggerTime` in Unix seconds.
    virtual void Register(int id, const std::string& name, const std::string& title, const std::string& content,
                          double triggerTime, bool repeat, const std::string& payload) = 0;
    virtual void Unregister(int id) = 0;
    virtual void ClearAll() = 0;
    virtual void Dispose() {}
};

/// Through the host activity.
class AndroidNotification : public INotification {
public:
    void Register(int id, const std::string& name, const std::string& title, const std::string& content,
                  double triggerTime, bool repeat, const std::string& payload) override;
    void Unregister(int id) override;
    void ClearAll() override;

    /// Whole seconds from now on the phone's clock, the fraction dropped; negative for a time past.
    static int DelayUntil(double triggerTime, double now);
};

/// Does nothing.
class DefaultNotification : public INotification {
public:
    void Register(int, const std::string&, const std::string&, const std::string&, double, bool,
                  const std::string&) override {}
    void Unregister(int) override {}
    void ClearAll() override {}
};

} // namespace Zandrel
