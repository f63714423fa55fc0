#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/io/Paths.h"
#include "standin/service/control/Verb.h"
#include "standin/service/support/Player.h"

namespace Zandrel::Service {

/// The first chapter of book 7: option B of each block costs what it says; that of "door" is free, and
/// "hall" has two prices, and "gown" is a change of clothes.
constexpr std::string_view TaleChapterOne = R"(narrator : The yard.
(gate)
A. Wait
B. Open it (cost: 20)
* * *
(well)
A. Walk on
B. Look down (cost: 30)
* * *
(roof)
A. Stay
B. Climb (cost: 30 id: rope)
* * *
(tower)
A. Stay
B. Climb (cost: 81)
* * *
(door)
A. Knock
B. Go in
* * *
(hall)
A. Bow (cost: 10)
B. Dance (cost: 25)
* * *
* role Ada
(gown)
A. outfit red_dress * smile (cost: 25)
B. outfit blue_dress (cost: 12)
A
Ada : Red it is.
* * *
)";

/// A service without a game, on a clock that stands still, and a player who has signed in with 100 diamonds and 2
/// tickets. Its one book, 7, is finished, with four chapters in English and one in French, and sells a hat and a blue
/// dress for 5 diamonds and a gown and a cape for 20 in its fitting room.
class LocalServiceTest : public testing::Test {
protected:
    void SetUp() override {
        Time::SetStepped(true);
        const std::string book = Paths::Home() + "/books/tale";
        Files::Write(book + "/book.json", R"({"id": 7, "tags": [3], "chapterAward": "1,2", "bookAward": "1,10|102,1,72",
            "editions": {"fr": {"title": "Le Conte"}, "en": {"title": "The Tale", "finished": true,
            "chapters": [{"title": "A"}, {"title": "B", "teaser": "Soon"}, {"title": "C"}, {"title": "D"}]}}})");
        for (std::string script : {"en/2", "en/3", "en/4", "fr/1"})
            Files::Write(Format("{}/scripts/{}.txt", book, script), script);
        Files::Write(book + "/scripts/en/1.txt", std::string(TaleChapterOne));
        Files::Write(book + "/config/pay_item.tsv",
                     "id\tpayItemId\tcostNum\tunlockItem\ttype\n1\that\t5\that\toutfit\n"
                     "2\tBlue_Dress\t5\tBlue_Dress\toutfit\n3\tgown\t20\tgown\toutfit\n"
                     "4\tcape\t20\tcape\toutfit\n");

        m_service.emplace(Options{Paths::Home(), Assets::ContentFolder()});
        const Json settings = m_service->ClientSettings();
        for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
        Control("catalogue 0");
        m_service->Control({"books", Files::FolderOf(book)});
        Control("set lobby={} user.diamond=100 user.ticket=2 rules.ticketHours=2 rules.mostRecoveredTickets=2");
        m_player.SignIn();
    }

    void TearDown() override {
        m_service.reset();
        Settings::Forget();
        Time::SetStepped(false);
    }

    std::string Control(std::string_view line) { return m_service->Control(Strings::Split(line, ' ')); }
    void Expect(std::string_view words) { EXPECT_NO_THROW(Control(Concat("expect ", words))) << words; }

    /// Sends a message, and checks the reply by conditions apart by blanks. Its code is 0 unless they name another.
    Json Check(int id, std::string_view fields, std::string conditions = {}) {
        const Json reply = m_player.Send(id, fields);
        if (!conditions.starts_with("code=")) conditions += " code=0";
        for (const std::string& condition : Strings::SplitNonEmpty(conditions, ' '))
            EXPECT_TRUE(Term(condition, m_service->GetWorld().clock.Seconds()).HoldsIn(reply))
                << id << " " << fields << "\nwanted " << condition << " of " << reply.Dump().substr(0, 1500);
        return reply;
    }

    Json Open(int chapter, std::string conditions = {}, std::string_view more = "'v':2") {
        return Check(92, Format("'bookId':7,'chapterId':{},{}", chapter, more), std::move(conditions));
    }

    std::optional<LocalService> m_service;
    Player m_player;
};

} // namespace Zandrel::Service
