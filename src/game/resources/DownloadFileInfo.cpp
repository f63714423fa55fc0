/*
 * Keeps the callbacks of one download and ranks it in the queue.
 */
#include "game/resources/DownloadFileInfo.h"

namespace Zandrel {

void DownloadFileInfo::AddCallBack(OnFileLoaded callback) {
    if (callback) m_callbacks.push_back(std::move(callback));
}

void DownloadFileInfo::ExecuteCallBack() {
    for (const OnFileLoaded& callback : TakeCallBacks()) callback(shared_from_this());
}

List<OnFileLoaded> DownloadFileInfo::TakeCallBacks() {
    // Emptied first, so a callback added during the calls is kept.
    return std::exchange(m_callbacks, {});
}

int DownloadFileInfo::CompareTo(const DownloadFileInfo& other) const {
    if (priority != other.priority) return priority < other.priority ? -1 : 1;
    // With 5000 here against 3000 there, 3000 - 5000 = -2000: the later goes first.
    return static_cast<int32_t>(static_cast<uint32_t>(other.enterTime) - static_cast<uint32_t>(enterTime));
}

} // namespace Zandrel
