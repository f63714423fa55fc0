#pragma once

// What `Http` and `TcpStream` share of libcurl. Only their .cpp files include it.

#include <curl/curl.h>

#include <memory>

#include "engine/net/NetError.h"

namespace Engine::Curl {

using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

Multi NewMulti();

/// A handle that verifies certificates and uses no proxy.
class Easy {
public:
    Easy(const std::string& url, float connectTimeout);
    Easy(const Easy&) = delete;
    ~Easy();

    CURL* Get() const { return m_handle; }
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle, option, value);
    }
    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(m_handle, info, &value);
        return value;
    }
    /// Adds to the one option of this handle that takes a list.
    void AddTo(CURLoption option, const std::string& line);

    /// Takes a time-out for one of connecting: only the caller knows better.
    ENetFault FaultOf(CURLcode code) const;
    std::string Describe(CURLcode code) const;

private:
    CURL* m_handle;
    curl_slist* m_lines = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
};

/// At least 1, since 0 would mean no limit.
long Milliseconds(double seconds);

} // namespace Engine::Curl
