/*
 * Logs entries to a file and to a bounded list in memory, with the values of secret members
 * replaced by stars. Add masks an entry before storing it, while a reply is kept as text and
 * masked when Entries hands it out.
 */
#include "standin/service/net/Journal.h"

namespace Zandrel::Service {
namespace {

constexpr std::size_t EntriesKept = 5000;

bool IsSecret(const std::string& name) {
    static const List<std::string> names{"token",
                                         "openId",
                                         "openKey",
                                         "appleUserID",
                                         "googleUserID",
                                         "keyTester",
                                         "appleAuthorizationCode",
                                         "ReceiptData",
                                         "SignatureData",
                                         "receiptData",
                                         "iosData"};
    // "userToken" is caught by its ending; names that do not end so have to be listed.
    return name.ends_with("Token") || names.Contains(name);
}

Json Masked(Json record) {
    for (auto& [name, value] : record.AsObject())
        if (IsSecret(name) && value.IsString() && !value.AsString().empty()) value = "***";
    return record;
}

} // namespace

void Journal::Add(Json entry, std::string replyJson) {
    entry = Masked(std::move(entry));
    const std::string line = entry.Dump({.asciiOnly = false});
    const std::lock_guard lock(m_mutex);
    m_file << line << std::endl;
    m_entries.push_back({std::move(entry), std::move(replyJson)});
    // The 5001st entry pushes the oldest out of memory, but its line stays in the file.
    if (m_entries.size() > EntriesKept) m_entries.pop_front();
}

List<Json> Journal::Entries(const std::function<bool(const Json&)>& wanted) const {
    const std::lock_guard lock(m_mutex);
    List<Json> entries;
    for (const Entry& entry : m_entries) {
        // Called with the lock held, so `wanted` must not use this journal itself.
        if (!wanted(entry.fields)) continue;
        entries.push_back(entry.fields);
        if (!entry.replyJson.empty()) entries.back().Set("reply", Masked(Json::Parse(entry.replyJson)));
    }
    return entries;
}

void Journal::Clear() {
    const std::lock_guard lock(m_mutex);
    // The file keeps its lines.
    m_entries.clear();
}

} // namespace Zandrel::Service
