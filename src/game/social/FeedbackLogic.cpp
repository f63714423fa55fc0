#include "game/social/FeedbackLogic.h"

#include "game/kernel/util/Util.h"

namespace Zandrel {

void FeedbackLogic::ShowFeedbackWindow() {
    // TODO(social): UIFeedbackWindow::ShowWindow(0) in place of the mail.
    Util::OpenMailWindow();
}

} // namespace Zandrel
