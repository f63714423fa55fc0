#pragma once

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {

/// A service whose store key is this test's own, so that it can sign receipts as the phone's store does.
class StoreTest : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Settings::Set("storePublicKey", Json(Base64::Encode(m_keys.publicKey)));
    }

    /// Control lines apart by ';'; "send ID FIELDS" sends a message instead.
    void Controls(std::string_view lines) {
        for (const std::string& line : Strings::SplitNonEmpty(lines, ';')) {
            if (!line.starts_with("send ")) {
                Control(line);
                continue;
            }
            const List<std::string> words = Strings::Split(line, ' ');
            Check(Numbers::ParseInt(words[1]).value_or(0), words.HasIndex(2) ? words[2] : "");
        }
    }

    std::string Order(int item, int type = 51) {
        return Check(40972, Format("'IAPID':{},'InfullType':{}", item, type))["centerOrderNo"].AsString();
    }

    /// A store's record of a purchase and its signature.
    std::pair<std::string, std::string> Signed(const std::string& order, std::string_view product,
                                               const std::string& token, bool tampered = false,
                                               std::string_view storeOrder = "GPA.1") {
        const std::string receipt = Json::Object({{"orderId", storeOrder},
                                                  {"packageName", Settings::Text("androidAppId")},
                                                  {"productId", product},
                                                  {"purchaseTime", 1},
                                                  {"purchaseState", 1},
                                                  {"developerPayload", order},
                                                  {"purchaseToken", token}})
                                        .Dump();
        return {receipt, Base64::Encode(Crypto::Sign(tampered ? receipt + " " : receipt, m_keys.privateKey))};
    }

    /// The fields of a receipt request, as the store would sign it.
    std::string Receipt(const std::string& order, const std::string& product, const std::string& token, int item,
                        bool tampered = false, std::string_view storeOrder = "GPA.1") {
        const auto [receipt, signature] = Signed(order, product, token, tampered, storeOrder);
        return Format("'CenterOrderNo':'{}','ReceiptData':'{}','SignatureData':'{}','subscriptionIapid':{}", order,
                      Strings::Replace(receipt, "\"", "\\\""), signature, item);
    }

    /// A renewal of the subscription whose first order is `first`, as the store reports a month it charged for.
    std::string Renewal(const std::string& first, const std::string& token, std::string_view storeOrder,
                        const std::string& product = "zandrel.vip_subscription") {
        return Receipt(first, product, token, 354, false, storeOrder) +
               ",'isSubscription':true,'continueSubscription':true";
    }

    Crypto::SigningKeys m_keys = Crypto::NewSigningKeys();
};

} // namespace Zandrel::Service
