#pragma once

#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"

namespace Zandrel::Service {
using namespace Engine;

/// A bare client of the service that the settings name. It speaks literal JSON and shares no record with the service,
/// so a misspelt key shows.
class Player {
public:
    static std::string Form(const std::string& json, int times = 1) {
        const std::string packed = Base64::Encode(Gzip::Compress(json));
        const std::string cipher =
            Crypto::AesCbcEncrypt(packed, Settings::Text("serviceKey"), Settings::Text("serviceIv"));
        return Concat("v=", Strings::Replace(Base64::Encode(cipher), "+", "%2b"), "&times=", times, "&ts=0");
    }

    static Json Decode(const std::string& body) {
        const std::string packed =
            Crypto::AesCbcDecrypt(Base64::Decode(body), Settings::Text("serviceKey"), Settings::Text("serviceIv"));
        return Json::Parse(Gzip::Decompress(Base64::Decode(packed)));
    }

    static HttpResponse Post(const std::string& json, int times = 1) {
        return Http::Fetch({.url = Settings::Text("serviceUrl"),
                            .method = EHttpMethod::Post,
                            .headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
                            .body = Form(json, times)});
    }

    /// A new request's text. The fields are members of a JSON object, in single quotes.
    std::string Request(int id, std::string_view fields = {}) {
        const std::string text =
            Concat("{'msgType':", id, ",'userId':", userId, ",'token':'", token, "','language':", language,
                   ",'timestamp':", ++m_timestamp, fields.empty() ? "" : ",", fields, "}");
        return Strings::Replace(text, "'", "\"");
    }

    Json Send(int id, std::string_view fields = {}) { return Decode(Post(Request(id, fields)).body); }

    Json SignIn(std::string_view name = "guest", std::string_view password = "open-sesame") {
        const Json reply = Send(3, Format("'loginChannel':5,'openId':'{}','openKey':'{}'", name, password));
        if (reply["code"].AsInt() == 0) {
            userId = reply["userId"].AsInt();
            token = reply["userToken"].AsString();
        }
        return reply;
    }

    /// The signed fields of picking an option, B unless told otherwise.
    std::string Choice(int book, int chapter, std::string_view title, int price, std::string_view letter = "B") const {
        const std::string signedText =
            Concat(book, chapter, title, letter, price, token, Settings::Text("choiceRequestCheck"));
        return Format("'bookId':{},'chapterId':{},'title':'{}','choiceItem':'{}','price':{},'s':'{}'", book, chapter,
                      title, letter, price, Hex::Lower(Crypto::Md5(signedText)));
    }

    int userId = 0;
    std::string token;
    int language = 2;

private:
    int64_t m_timestamp = 0;
};

} // namespace Zandrel::Service
