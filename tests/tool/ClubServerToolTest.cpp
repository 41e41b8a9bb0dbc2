// korvanti-tool with a club server's URI for --db, on the throwaway server.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "ClubServer.h"
#include "ToolRun.h"

namespace korvanti {
namespace {

using testing::RunTool;

std::string Db(const std::string& database) {
  return " --db '" + database + "'";
}

// The lines with every id (of a game, a turn) as "{id}": the game played is
// stored under an id of its own in each database.
std::vector<std::string> WithoutIds(const std::vector<std::string>& lines) {
  static const std::regex kId(
      "\\{?[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}?");
  std::vector<std::string> kept;
  for (const auto& line : lines) {
    kept.push_back(std::regex_replace(line, kId, "{id}"));
  }
  return kept;
}

// Every command that takes --db works on the server, and says there what it
// says for the file whose games the server took over (with their ids, so
// that even ties between games fall alike).
TEST(ClubServerTool, EveryDatabaseCommandGivesOnTheServerWhatItGivesOnAFile) {
  TempFolder folder;
  const auto file = (folder / "dart.mdb").string();
  const auto server = testing::FreshClubDatabase();
  const auto other = (folder / "andere.mdb").string();
  const auto home = " --home '" + (folder / "home").string() + "'";
  ASSERT_EQ(RunTool(folder, "seed --players 2 --days 3 --seed 7" + Db(file) + home).status, 0);
  ASSERT_EQ(RunTool(folder, "seed --players 1 --days 2 --seed 9" + Db(other) + home).status, 0);
  const auto taken = RunTool(folder, "merge --from '" + file + "'" + Db(server));
  ASSERT_EQ(taken.status, 0) << taken.errors;
  ASSERT_EQ(taken.lines.size(), 1u);
  EXPECT_NE(taken.lines[0].find("von 2 Spielern übernommen, 0 schon vorhanden"), std::string::npos)
      << taken.lines[0];

  const struct {
    const char* title;
    std::string arguments;
    std::string script = "";
  } steps[] = {
      {"overview", "overview --game 4" + home},
      {"stats",
       "stats --player 'Spieler 1' --game 4 --from 2000-01-01 --to 2100-01-01 "
       "--interval month" +
           home},
      {"stats, Doppel",
       "stats --player 'Spieler 2' --game 0 --from 2000-01-01 --to 2100-01-01 "
       "--interval day --view doubles" +
           home},
      {"export", "export --player 'Spieler 2'"},
      {"scatter", "scatter --player 'Spieler 1'"},
      {"play", "play --game 3 --players Anna --seed 1" + home, "T20 T20 T20  T20 T19 D2  no"},
      {"overview with the game played", "overview --game 3" + home},
      {"merge", "merge --from '" + other + "'"},
      {"merge again", "merge --from '" + other + "'"},
      {"overview with the games merged", "overview --game 4" + home},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.title);
    const auto onFile = RunTool(folder, step.arguments + Db(file), step.script);
    const auto onServer = RunTool(folder, step.arguments + Db(server), step.script);
    ASSERT_EQ(onFile.status, 0) << onFile.errors;
    ASSERT_EQ(onServer.status, 0) << onServer.errors;
    EXPECT_FALSE(onServer.lines.empty());
    EXPECT_EQ(WithoutIds(onServer.lines), WithoutIds(onFile.lines));
  }
  // Sample play goes straight onto a server too.
  const auto seeded =
      RunTool(folder, "seed --players 1 --days 1" + Db(testing::FreshClubDatabase()) + home);
  EXPECT_EQ(seeded.status, 0) << seeded.errors;
}

// A server that is not there, or an address that is no good, is an error of
// the database (status 1) that says so; nothing asks for a password.
TEST(ClubServerTool, AServerThatCannotBeUsedIsReported) {
  TempFolder folder;
  const auto home = " --home '" + (folder / "home").string() + "'";
  const struct {
    std::string arguments;
    const char* message;
  } cases[] = {
      {"overview --game 4 --db postgresql://korvanti@127.0.0.1:1/korvanti" + home,
       "Die Verbindung zum Vereinsserver ist unterbrochen"},
      {"export --db postgresql://korvanti@127.0.0.1:1/korvanti",
       "Die Verbindung zum Vereinsserver ist unterbrochen"},
      {"export --db postgresql://korvanti:geheim@127.0.0.1:1/korvanti",
       "ein Passwort gehört nicht in die Adresse"},
      {"seed --db postgresql://korvanti@127.0.0.1:1/" + home, "der Name der Datenbank fehlt"},
  };
  for (const auto& c : cases) {
    const auto run = RunTool(folder, c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments << ": " << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.arguments << ": " << run.errors;
  }
}

}  // namespace
}  // namespace korvanti
