/*
 * Sends each text once as a profile signature and once as a comment, and requires both requests to
 * agree on acceptance and on the error message. Accepted signatures are then read back from the
 * world's store rather than from the reply, so any trimming or rewriting on the way in shows up.
 */
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int EditPlayerInfo = 520;
constexpr int WriteComment = 130;
constexpr int Signature = 3;

struct TypedCase {
    const char* what;
    std::string text;
    bool accepted;
};

/// As JSON, with the apostrophes escaped: the request's quotes are single ones.
std::string Quoted(const std::string& text) {
    // The dump brings its own double quotes, so callers add none around the result. Escaping must
    // follow the dump, which would otherwise double the backslash and send the escape as literal
    // text.
    return Strings::Replace(Json(text).Dump(), "'", "\\u0027");
}

class ProfileEditRules : public LocalServiceTest {
protected:
    std::string KeptSignature() {
        World& world = m_service->GetWorld();
        std::string sign;
        // The text is copied out to a local inside the transaction, so nothing read from the store
        // is used after it ends.
        world.Transact([&] { sign = world.store.FindAccount(m_player.userId).value().profile.info.personalSign; });
        return sign;
    }
};

// A signature is typed text like a comment: what one feature takes, the other does too, and for the same reasons.
TEST_F(ProfileEditRules, ASignatureIsCheckedAsAnyTypedTextAndKeptAsTyped) {
    // Being invisible is not enough to be refused: the joiner and the soft hyphen pass, the
    // right-to-left override does not. Its literal is split because "def" are hex digits and would
    // otherwise be read as part of the escape before them.
    const TypedCase cases[] = {
        {"an emoji joined by a zero-width joiner", "coder \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", true},
        {"a soft hyphen", "lan\xC2\xADterns", true},
        {"a family emoji and a flag",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
         "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
         true},
        {"two lines", "first\nsecond", true},
        {"a bell", "ring\x07", false},
        {"a right-to-left override",
         "abc\xE2\x80\xAE"
         "def",
         false},
        {"a control of the upper half", "next\xC2\x85line", false},
    };
    for (const TypedCase& typed : cases) {
        const Json sign =
            m_player.Send(EditPlayerInfo, Format("'type':{},'personalSign':{}", Signature, Quoted(typed.text)));
        EXPECT_EQ(sign["code"].AsInt() == 0, typed.accepted) << typed.what << ": " << sign["errorMsg"].AsString();
        // Moves the clock on in each pass, so no two of the loop's comments are made at the same
        // moment.
        Control("clock +60");
        const Json comment = m_player.Send(
            WriteComment, Format("'commentType':1,'bookId':7,'replyId':0,'subReplyId':0,'content':{},'extendParams':''",
                                 Quoted(typed.text)));
        EXPECT_EQ(comment["code"].AsInt() == 0, typed.accepted) << typed.what << " as a comment";
        EXPECT_EQ(comment["errorMsg"].AsString(), sign["errorMsg"].AsString()) << typed.what;
        if (typed.accepted) {
            EXPECT_EQ(KeptSignature(), typed.text) << typed.what;
        }
    }
}

TEST_F(ProfileEditRules, ASignatureMayBeBlankAndKeepsItsSpaces) {
    Check(EditPlayerInfo, "'type':3,'personalSign':'  spaced  '");
    EXPECT_EQ(KeptSignature(), "  spaced  ");
    // Follows a stored signature, so the empty read below proves that a blank one replaces it.
    Check(EditPlayerInfo, "'type':3,'personalSign':''");
    EXPECT_EQ(KeptSignature(), "");
    Check(EditPlayerInfo, Format("'type':3,'personalSign':'{}'", std::string(151, 'a')), "code=98");
}

} // namespace
} // namespace Zandrel::Service
