#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/handlers/social/delete/AccountRemoval.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// Every table of the service, with the columns that name a player. A new table fails the test until it is listed
/// here, and a listed column fails it until a keeper removes the player's rows with the account and moves them with a
/// transfer.
const Dict<std::string, List<std::string>>& PlayerColumns() {
    static const Dict<std::string, List<std::string>> columns{
        {"accounts", {"id"}},
        {"credentials", {"user"}},
        {"replies", {"user"}},
        {"facts", {}},
        {"mails", {"owner"}},
        {"mail_marks", {"owner"}},
        {"comments", {"author"}},
        {"comment_votes", {"voter"}},
        {"comment_seen", {}},
        {"comment_reports", {"reporter"}},
        {"board_entries", {"owner", "author"}},
        {"board_likes", {"liker"}},
        {"board_reports", {"reporter"}},
        {"chat_lines", {"author"}},
        {"chat_waits", {"user"}},
        {"chat_reports", {"reporter"}},
        {"shares", {"user"}},
        {"feedback", {"owner"}},
        {"feedback_pictures", {}},
        {"feedback_marks", {"owner"}},
        {"invite_codes", {"user"}},
        {"invite_links", {"friend", "inviter"}},
        {"invite_claims", {"user"}},
        {"invite_marks", {"user"}},
        // The source named in a request stays as the reviewer's history of where a moved account came from.
        {"transfer_records", {"toUser"}},
        {"transfer_photos", {}},
        {"redeemed_codes", {"user"}},
        {"follows", {"follower", "followee"}},
        {"likes", {"liker", "liked"}},
        {"closet_scores", {"user"}},
        {"outfit_pictures", {"owner"}},
        {"shop_orders", {"userId"}},
        {"shop_tokens", {}},
        {"shop_store_orders", {}},
        {"shop_subscriptions", {"userId"}},
        {"gift_break_ice", {"userId"}},
        {"gift_exclusive_bought", {"userId"}},
        {"shop_bank_openings", {"userId"}},
        {"ad_phones", {"userId"}},
        {"ad_keys", {}},
        {"ad_marks", {"userId"}},
        {"ad_layers", {"userId"}},
        {"ad_notices", {}},
        {"offer_wall_credits", {}},
    };
    return columns;
}

/// The account's own tables, which a transfer treats itself: it moves the sign-ins and removes the rest with the
/// source.
const List<std::string> AccountTables{"accounts", "credentials", "replies"};

constexpr int Gone = 900001, Other = 900002, Target = 900003;

/// Fills each table with one row for each of its player columns, naming `Gone` in that column and `Other` in the
/// others; every other cell gets a value of its own.
class PlayerRowsTest : public LocalServiceTest {
protected:
    Database& Sql() { return m_service->GetWorld().store.Sql(); }

    List<std::string> Tables() {
        List<std::string> tables;
        for (const Database::Row& row :
             Sql().All("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
            tables.push_back(row.front());
        return tables;
    }

    void Seed() {
        for (const auto& [table, players] : PlayerColumns()) {
            const List<Database::Row> info = Sql().All(Concat("PRAGMA table_info(", table, ")").c_str());
            for (const std::string& player : players) {
                std::string names, values;
                for (const Database::Row& column : info) {
                    const std::string& name = column[1];
                    std::string value = Concat(++m_cell);
                    if (players.Contains(name))
                        value = Concat(name == player ? Gone : Other);
                    else if (!Strings::Contains(Strings::ToUpper(column[2]), "INT"))
                        value = Concat("'cell", m_cell, "'");
                    names += Concat(names.empty() ? "" : ", ", name);
                    values += Concat(values.empty() ? "" : ", ", value);
                }
                Sql().Run(Concat("INSERT INTO ", table, " (", names, ") VALUES (", values, ")").c_str());
            }
        }
    }

    /// "table.column" of each row that still names the player.
    List<std::string> Naming(int userId, bool withAccountTables) {
        List<std::string> left;
        for (const auto& [table, players] : PlayerColumns()) {
            if (!withAccountTables && AccountTables.Contains(table)) continue;
            for (const std::string& player : players)
                if (Sql().Run(Concat("SELECT 1 FROM ", table, " WHERE ", player, " = ?").c_str(), {userId}))
                    left.push_back(Concat(table, ".", player));
        }
        return left;
    }

    int m_cell = 1000;
};

TEST_F(PlayerRowsTest, EveryTableIsListedWithTheColumnsThatNameAPlayer) {
    List<std::string> unlisted;
    for (const std::string& table : Tables())
        if (!PlayerColumns().Contains(table)) unlisted.push_back(table);
    EXPECT_THAT(unlisted, testing::IsEmpty()) << "list them with their player columns, and give them a keeper";
    for (const auto& [table, players] : PlayerColumns()) EXPECT_TRUE(Tables().Contains(table)) << table;
}

TEST_F(PlayerRowsTest, ARemovedAccountLeavesNoRowThatNamesIt) {
    World& world = m_service->GetWorld();
    world.Transact([&] {
        Seed();
        ASSERT_EQ(Naming(Gone, true).Count(), [] {
            int columns = 0;
            for (const auto& [table, players] : PlayerColumns()) columns += players.Count();
            return columns;
        }());
        AccountRemoval::Remove(world, Gone);
        EXPECT_THAT(Naming(Gone, true), testing::IsEmpty());
    });
}

TEST_F(PlayerRowsTest, AMovedAccountLeavesNoRowUnderTheSource) {
    World& world = m_service->GetWorld();
    world.Transact([&] {
        Seed();
        PlayerRows::MoveAll(Sql(), Gone, Target);
        EXPECT_THAT(Naming(Gone, false), testing::IsEmpty());
    });
}

} // namespace
} // namespace Zandrel::Service
