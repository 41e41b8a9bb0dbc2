#include <gtest/gtest.h>

#include "DartText.h"
#include "Engines.h"
#include "TempFolder.h"
#include "platform/Guid.h"
#include "store/Database.h"
#include "store/DatabaseArchive.h"
#include "store/Recorder.h"
#include "store/ServerConnection.h"

namespace korvanti {
namespace {

using testing::FreshClubDatabase;
using testing::OpenRaw;

// The record refers to the turns: they live with the caller.
GameRecord OneTurnGame(const std::string& playerId, std::vector<Turn>& turns) {
  auto turn = testing::MakeTurn("T20 T20 T20");
  turn.turnId = NewGuidString();
  turns = {turn};
  GameRecord game;
  game.gameId = NewGuidString();
  game.gameTypeKey = "const501dout";
  game.datetime = 45000.0;
  game.winningTurnId = turn.turnId;
  game.players.push_back({playerId, turns, 0, 0, std::nullopt, std::nullopt});
  return game;
}

// The server ends the board's connection (a restart, a network drop): the next
// save opens a new one and stores the game once, also when it is saved again
// because the answer to the first save got lost.
TEST(ClubServer, ASaveAfterALostConnectionReconnectsAndStoresTheGameOnce) {
  const DatabaseAddress address{FreshClubDatabase(), {}};
  auto database = Database::Open(address);
  const auto anna = Recorder(*database).AppendPlayer("Anna", "", "Anna");
  DatabaseArchive archive(*database);
  std::vector<Turn> turns;
  const auto game = OneTurnGame(anna, turns);
  const auto raw = OpenRaw(address);
  raw->Exec(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
      "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  archive.StoreGame(game);
  archive.StoreGame(game);
  EXPECT_EQ(raw->Count("game"), 1);
  EXPECT_EQ(raw->Count("throw"), 1);
  EXPECT_EQ(raw->Count("gametotals"), 1);
  // Reading goes on over the new connection as well.
  raw->Exec(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
      "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  EXPECT_EQ(archive.FindPlayerIdByNickname("anna"), anna);
}

// A server that does not answer is said in German as a lost connection, so a
// game waits for it instead of being given up.
TEST(ClubServer, AnUnreachableServerIsALostConnection) {
  TempFolder folder;
  const DatabaseAddress nowhere{"postgresql:///korvanti?host=" + folder.Path().string(), {}};
  try {
    Database::Open(nowhere);
    ADD_FAILURE() << "opened a server that is not there";
  } catch (const ConnectionLost& error) {
    EXPECT_NE(std::string(error.what()).find("Vereinsserver"), std::string::npos);
  }
}

// Another program's tables, or a newer version of ours, are refused and left as
// they are.
TEST(ClubServer, ForeignOrNewerDatabasesAreRefusedUntouched) {
  struct Case {
    const char* setup;
    const char* said;
  };
  const Case cases[] = {
      {"CREATE TABLE kunden (id INTEGER)", "keine Datenbank von Korvanti"},
      {"UPDATE version SET databaseversion = 99", "unbekannte Datenbankversion 99"},
      {"COMMENT ON TABLE version IS 'application_id=77'", "anderen Programm"},
  };
  for (const auto& c : cases) {
    const DatabaseAddress address{FreshClubDatabase(), {}};
    if (std::string(c.setup).starts_with("CREATE")) {
      OpenRaw(address)->Exec(c.setup);
    } else {
      Database::Open(address);
      OpenRaw(address)->Exec(c.setup);
    }
    const auto before = OpenRaw(address)->Rows(
        "SELECT COUNT(*), string_agg(relname, ',' ORDER BY relname) FROM pg_class "
        "WHERE relnamespace = 'public'::regnamespace");
    try {
      Database::Open(address);
      ADD_FAILURE() << c.setup;
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
    }
    EXPECT_EQ(OpenRaw(address)->Rows(
                  "SELECT COUNT(*), string_agg(relname, ',' ORDER BY relname) FROM pg_class "
                  "WHERE relnamespace = 'public'::regnamespace"),
              before)
        << c.setup;
  }
}

TEST(ClubServer, LocationsAreReadAndRefusedWithAnExample) {
  const auto parts = ParseServerLocation("postgresql://anna@vereinsheim:5433/club?sslmode=require");
  EXPECT_EQ(parts.host, "vereinsheim");
  EXPECT_EQ(parts.port, 5433);
  EXPECT_EQ(parts.user, "anna");
  EXPECT_EQ(parts.database, "club");
  EXPECT_EQ(parts.options, "sslmode=require");
  EXPECT_EQ(ServerLocation(parts), "postgresql://anna@vereinsheim:5433/club");
  for (const char* bad : {"postgresql://anna:geheim@vereinsheim/club", "postgresql://vereinsheim",
                          "postgresql://vereinsheim/club?password=geheim",
                          "postgresql://vereinsheim/club?port=x", "mysql://vereinsheim/club"}) {
    try {
      ParseServerLocation(bad);
      ADD_FAILURE() << bad;
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find("Beispiel: postgresql://"), std::string::npos);
      EXPECT_EQ(std::string(error.what()).find("geheim"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace korvanti
