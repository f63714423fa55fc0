#include "engine/text/RichText.h"
#include "game/social/board/UIMessageBoardComment.h"

#include <gtest/gtest.h>

namespace Zandrel {
namespace {

// Only the client's own leading mention keeps its colour; names and texts never act as markup.
TEST(UIMessageBoardEntryTest, ATextIsShownAsTypedButForTheClientsMention) {
    const std::string mention = "<color=white>@Ann</color> ";
    EXPECT_EQ(UIMessageBoardEntry::ContentMarkup(mention + " hello"), mention + " hello");
    EXPECT_EQ(UIMessageBoardEntry::ContentMarkup("<color=red>Official</color>"),
              RichText::Escape("<color=red>Official</color>"));
    EXPECT_EQ(UIMessageBoardEntry::ContentMarkup("<color=white>@<b>Ann</b></color> <size=90>hi"),
              "<color=white>@" + RichText::Escape("<b>Ann</b>") + "</color> " + RichText::Escape("<size=90>hi"));
    EXPECT_EQ(UIMessageBoardEntry::ContentMarkup("<color=white>@Ann no end"),
              RichText::Escape("<color=white>@Ann no end"));
}

// The typed mention becomes the tagged one; the space typed after it stays.
TEST(UIMessageBoardEntryTest, AnAnswerSendsTheTaggedMentionAndTheRestAsTyped) {
    EXPECT_EQ(UIMessageBoardEntry::AnswerContent("Ann", "@Ann hello"), "<color=white>@Ann</color>  hello");
    EXPECT_EQ(UIMessageBoardEntry::AnswerContent("Ann", "hello"), "<color=white>@Ann</color> hello");
    EXPECT_EQ(UIMessageBoardEntry::AnswerContent("Ann", "@Ann"), "");
    EXPECT_EQ(UIMessageBoardEntry::AnswerContent("Ann", ""), "");
    EXPECT_EQ(UIMessageBoardEntry::DateText(1709596800), "Mar 5,2024");
}

} // namespace
} // namespace Zandrel
