/*
 * Stages the lucky wheel, the book wheel and their record lists without waiting for a real event.
 * RunWheels gives the activity data two running activities, after which the scenes open the
 * wheels; the record scenes build on the wheel scenes and fill in sample records themselves.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Config.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/bookwheel/UIBookWheelRecodeWindow.h"
#include "game/events/bookwheel/UIBookWheelWindow.h"
#include "game/events/wheel/UIActivityWheelRecodeWindow.h"
#include "game/events/wheel/UIActivityWheelWindow.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// Both wheels running for a week.
void RunWheels() {
    // One reading of the server's clock serves all the times below, so the two activities share
    // exactly the same span.
    const int now = UtilTime::GetServerTime();
    // Start and show lie a minute in the past, so the activity already runs when the window looks.
    // End and hide fall together seven days ahead, which leaves no stretch where it is shown but
    // over.
    const auto running = [now](int id, ECustomActivity type) {
        return DataCustomActivity{.actiId = id,
                                  .actiType = int(type),
                                  .showTime = now - 60,
                                  .startTime = now - 60,
                                  .endTime = now + 7 * UtilTime::DAY_SECOND,
                                  .hideTime = now + 7 * UtilTime::DAY_SECOND};
    };
    DataCenter::Get()->m_dataCenterActivity->LoginInit(
        "gallery-wheels", {running(13, ECustomActivity::WHEEL_GIFT), running(23, ECustomActivity::READ_REWARD)}, {},
        {});
}

void ShowLuckyWheel(Driver&) {
    RunWheels();
    LogicMgr::Get()->m_WheelLogic->ShowWindow();
}

// Sample rewards with times counted back from now, newest first: 300 seconds is five minutes ago,
// 20000 a little over five and a half hours.
List<UserWheelRecord> SomeRecords() {
    const int now = UtilTime::GetServerTime();
    return {{"1,20", now - 300}, {"3,50", now - 4000}, {"102,1", now - 20000}};
}

void ShowLuckyRecords(Driver& driver) {
    ShowLuckyWheel(driver);
    const auto records = UI::Get()->GetWindow<UIActivityWheelRecodeWindow>();
    records->Show();
    // The records must be in the logic before OnRecordsCame, which tells the window that they have
    // arrived.
    LogicMgr::Get()->m_WheelLogic->recordAllDatas = SomeRecords();
    records->OnRecordsCame();
}

void ShowBookWheel(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    RunWheels();
    const auto wheel = UI::Get()->GetWindow<UIBookWheelWindow>();
    // This scene opens the window itself rather than through the logic, so it has to hand over the
    // chapter wheel's data before Show.
    wheel->datas = Config::Get()->wheel_gift->typeDatas.Get(BookWheelLogic::ChapterWheel);
    wheel->Show();
}

void ShowBookRecords(Driver& driver) {
    ShowBookWheel(driver);
    const auto records = UI::Get()->GetWindow<UIBookWheelRecodeWindow>();
    records->Show();
    // Book records live in their own logic object, apart from the lucky wheel's, though both
    // scenes use the same samples.
    LogicMgr::Get()->m_bookWheelLogic->recordAllDatas = SomeRecords();
    records->OnRecordsCame();
}

const bool s_registeredWheels = GalleryEntry::Register({
    {"UIActivityWheelWindow", ShowLuckyWheel, 2},
    {"UIActivityWheelRecodeWindow", ShowLuckyRecords, 2},
    {"UIBookWheelWindow", ShowBookWheel, 2},
    {"UIBookWheelRecodeWindow", ShowBookRecords, 2},
});

} // namespace
} // namespace Zandrel::Drive
