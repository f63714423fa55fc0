/*
 * Implements type-checked request records and the sender's access to a shared entry.
 */
#include "game/net/transport/DicReqInfo.h"

namespace Zandrel {

std::string RequestRecord::ToJson() const {
    return m_record ? Json::WriteFrom(m_address, *m_codec) : "null";
}

// An empty record has no codec and also throws.
void RequestRecord::Expect(const std::type_info& type) const {
    if (!m_codec || *m_codec->type != type) throw Error("The request is not a " + TypeName(type));
}

// Empties the notice before running it, so a nested call cannot run it twice.
void DicReqInfo::NotifyFailure(std::optional<int> code) {
    std::exchange(m_onFailure, nullptr)(code);
}

void SentRequest::OnFailure(FailureNotice notice) const {
    if (m_entry) m_entry->m_onFailure = std::move(notice);
}

RequestRecord SentRequest::Record() const {
    return m_entry ? m_entry->m_reqMsg : RequestRecord();
}

std::any SentRequest::Other() const {
    return m_entry ? m_entry->m_other : std::any();
}

} // namespace Zandrel
