#include <random>

#include "engine/gfx/Bitmap.h"
#include "engine/io/Encoding.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int HeartBeat = 105;
constexpr int FeedbackList = 182;
constexpr int SendFeedback = 183;

/// The player's reports to support: checked as the form checks them, kept as typed, and only the player's own listed.
class FeedbackRules : public LocalServiceTest {
protected:
    Json Send(int issueType, const std::string& address, const std::string& text, const std::string& pictures = "",
              const std::string& conditions = {}) {
        return Check(SendFeedback,
                     Format("'issueType':{},'emailAddr':'{}','messageContent':'{}','detailImage':[{}]", issueType,
                            address, text, pictures),
                     conditions);
    }
    static std::string Picture() { return Format("'{}'", Base64::Encode(Bitmap(4, 4, Color::White()).EncodePng())); }
};

TEST_F(FeedbackRules, AReportIsCheckedAsTheFormChecksIt) {
    const std::string text = "The chapter did not open.";
    std::string candles;
    for (int i = 0; i < 150; ++i) candles += "\xF0\x9F\x95\xAF"; // two units each
    const struct {
        int issueType;
        std::string address, text, pictures;
    } refused[] = {
        {0, "reader@example.org", text, ""},
        {9, "reader@example.org", text, ""},
        {8, "a@x", text, ""},
        {8, "read.er@example.org", text, ""},
        {8, "reader@example.org", "Too short text", ""},
        {8, "reader@example.org", std::string(301, 'a'), ""},
        {8, "reader@example.org", candles + "\xF0\x9F\x95\xAF", ""},
        {8, "reader@example.org", std::string(20, ' '), ""},
        {8, "reader@example.org", "      Too short text", ""},
        {8, "reader@example.org", "The chapter did not \\u0007open.", ""},
        {8, "reader@example.org", "The chapter did not \\u202Eopen.", ""},
        {8, "reader@example.org", text, Format("'{}'", Base64::Encode("not a picture"))},
        {8, "reader@example.org", text, "'not base64!'"},
    };
    for (const auto& report : refused) Send(report.issueType, report.address, report.text, report.pictures, "code=98");
    Check(FeedbackList, "'page':'1','count':'10'", "fbList.size=0");

    Send(8, "reader@example.org", std::string(300, 'a'));
    Send(8, "reader@example.org", candles);
    Send(3, "reader@example.org", "\\u003cb\\u003e DROP TABLE accounts; --", Picture() + "," + Picture());
    Check(FeedbackList, "'page':'1','count':'10'",
          "fbList.size=3 fbList.0.issueType=3 fbList.0.replyDate=0 fbList.0.messageContent~DROP");
    Check(FeedbackList, "'page':'3','count':'1'", "fbList.size=1 fbList.0.issueType=8");
    Check(FeedbackList, "'page':'0','count':'10'", "code=98");
}

TEST_F(FeedbackRules, NinePicturesAtMostAndAMessageTooLargeToKeepIsRefusedWithItsReason) {
    const std::string text = "The chapter did not open.";
    List<std::string> small(10, Picture());
    Send(8, "reader@example.org", text, Strings::Join(small, ","), "code=98");
    small.pop_back();
    Send(8, "reader@example.org", text, Strings::Join(small, ","));
    // Photos as a phone's camera takes them, 3 MB each, which no packing makes much smaller.
    std::mt19937 noise(7);
    std::string photo = "\xFF\xD8\xFF";
    while (photo.size() < (3u << 20)) photo += char(noise());
    const std::string photos = Strings::Join(List<std::string>(3, Format("'{}'", Base64::Encode(photo))), ",");
    const Json refused = Send(8, "reader@example.org", text, photos, "code=98");
    EXPECT_EQ(refused["errorMsg"].AsString(), "This is too large to send. Please attach fewer or smaller pictures.");
    Check(FeedbackList, "'page':'1','count':'10'", "fbList.size=1");
}

TEST_F(FeedbackRules, RepliesAreCountedUntilTheFirstPageIsRead) {
    Send(1, "reader@example.org", "The chapter did not open.");
    Control("player ava");
    Check(HeartBeat, "", "pFeedback=0");
    Control("feedback user reply 1 Fixed");
    Check(HeartBeat, "", "pFeedback=1");
    Check(FeedbackList, "'page':'1','count':'10'", "fbList.0.replyContent=Fixed");
    Check(HeartBeat, "", "pFeedback=0");
}

} // namespace
} // namespace Zandrel::Service
