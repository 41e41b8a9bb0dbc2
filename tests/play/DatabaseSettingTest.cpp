#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/Error.h"
#include "platform/FileIo.h"
#include "play/DatabaseSetting.h"
#include "play/ProgramOptions.h"

namespace korvanti {
namespace {

constexpr const char* kClub = "postgresql://korvanti@vereinsheim:5432/korvanti";

// "datenbank" as stored, the address it opens and what the dialog's Ok writes back.
TEST(DatabaseSetting, StoredReadAndWrittenBack) {
  const struct {
    const char* lines;
    std::string read;
    bool onServer;
  } cases[] = {
      {"", "", false},
      {"datenbank=\n", "", false},
      {"datenbank=  \n", "", false},
      {"datenbank=postgresql://korvanti@vereinsheim:5432/korvanti\n", kClub, true},
      {"datenbank= postgresql://anna@10.0.0.7:6543/verein?sslmode=require \n",
       "postgresql://anna@10.0.0.7:6543/verein?sslmode=require", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    TempFolder folder;
    IniFile file(folder / "options.ini");
    WriteFileDurably(file.Path(), std::string("[settings]\n") + c.lines);
    const auto read = ReadProgramOptions(file);
    EXPECT_EQ(read.database, c.read);
    const auto address = DatabaseOfSetting(read.database, folder.Path());
    EXPECT_EQ(address.OnServer(), c.onServer);
    EXPECT_EQ(address.location, c.onServer ? c.read : (folder / "dart.mdb").string());
    EXPECT_TRUE(address.password.empty());
    WriteSettings(file, read);
    EXPECT_EQ(ReadProgramOptions(file).database, c.read);
  }
}

// A password never reaches options.ini, nor does anything but a server's URI.
TEST(DatabaseSetting, APasswordOrAFileIsRefusedAndNothingWritten) {
  const struct {
    const char* location;
    const char* why;
  } cases[] = {
      {"postgresql://korvanti:geheim@vereinsheim/korvanti", "Passwort"},
      {"postgresql://korvanti@vereinsheim/korvanti?password=geheim", "Passwort"},
      {"/home/anna/dart.mdb", "postgresql://"},
      {"postgresql://korvanti@vereinsheim:5432/", "Datenbank fehlt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    TempFolder folder;
    IniFile file(folder / "options.ini");
    const std::string before = "[settings]\nBoard=1\n";
    WriteFileDurably(file.Path(), before);
    ProgramOptions options;
    options.board = 2;
    options.database = c.location;
    try {
      WriteSettings(file, options);
      ADD_FAILURE() << "written";
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadWholeFile(file.Path()), before);
    // Edited into the file by hand, it opens nothing either.
    EXPECT_THROW(DatabaseOfSetting(c.location, folder.Path()), Error);
  }
}

// The dialog's fields: the URI they make, or the field to correct.
TEST(DatabaseSetting, ServerFieldsMakeTheUriOrNameTheFieldToCorrect) {
  const std::string socketSetting = "postgresql:///verein?host=/run/postgresql&user=korvanti";
  const struct {
    ServerFields fields;
    std::string stored;
    std::string location;  // empty: refused
    ServerField field = ServerField::Host;
  } cases[] = {
      {{"vereinsheim", 5432, "korvanti", "korvanti"}, "", kClub},
      {{" vereinsheim ", 5432, " korvanti", "korvanti "}, "", kClub},
      {{"192.168.1.20", 6543, "dart", "anna"}, "", "postgresql://anna@192.168.1.20:6543/dart"},
      {{"", 5432, "korvanti", "korvanti"}, "", "", ServerField::Host},
      {{"  ", 5432, "korvanti", "korvanti"}, "", "", ServerField::Host},
      {{"verein heim", 5432, "korvanti", "korvanti"}, "", "", ServerField::Host},
      {{"/run/postgresql", 5432, "korvanti", "korvanti"}, "", "", ServerField::Host},
      {{"vereinsheim", 5432, "", "korvanti"}, "", "", ServerField::Database},
      {{"vereinsheim", 5432, "korvanti", ""}, "", "", ServerField::User},
      // The same server keeps its stored settings; another one gets a URI of its own.
      {{"vereinsheim", 5432, "korvanti", "korvanti"},
       "postgresql://korvanti@vereinsheim:5432/korvanti?sslmode=require",
       "postgresql://korvanti@vereinsheim:5432/korvanti?sslmode=require"},
      {{"vereinsheim", 5433, "korvanti", "korvanti"},
       "postgresql://korvanti@vereinsheim:5432/korvanti?sslmode=require",
       "postgresql://korvanti@vereinsheim:5433/korvanti"},
      {{"/run/postgresql", 5432, "verein", "korvanti"}, socketSetting, socketSetting},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields.host + " " + c.fields.database + " " + c.fields.user);
    const auto result = ServerSetting(c.fields, c.stored);
    if (c.location.empty()) {
      const auto* problem = std::get_if<ServerFieldProblem>(&result);
      ASSERT_NE(problem, nullptr);
      EXPECT_EQ(problem->field, c.field);
      EXPECT_FALSE(problem->text.empty());
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(result))
          << std::get<ServerFieldProblem>(result).text;
      EXPECT_EQ(std::get<std::string>(result), c.location);
      // Shown again as typed, without the blanks.
      const auto shown = ServerFieldsOf(c.location);
      const auto trimmed = [](std::string text) {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
      };
      EXPECT_EQ(shown.host, trimmed(c.fields.host));
      EXPECT_EQ(shown.port, c.fields.port);
      EXPECT_EQ(shown.database, trimmed(c.fields.database));
      EXPECT_EQ(shown.user, trimmed(c.fields.user));
      CheckDatabaseSetting(c.location);  // storable
    }
  }
}

// --db: a server's URI as given (a password in it is refused when it is
// opened), a file against the folder the command was given in.
TEST(DatabaseSetting, TheCommandLinesDatabase) {
  EXPECT_EQ(DatabaseOfArgument(kClub).location, kClub);
  EXPECT_TRUE(DatabaseOfArgument(kClub).OnServer());
  const auto file = DatabaseOfArgument("andere.mdb");
  EXPECT_FALSE(file.OnServer());
  EXPECT_EQ(file.location, (std::filesystem::current_path() / "andere.mdb").string());
}

TEST(DatabaseSetting, TheDialogShowsTheStoredServerOrTheDefaults) {
  const auto none = ServerFieldsOf("");
  EXPECT_EQ(none.host, "");
  EXPECT_EQ(none.port, 5432);
  EXPECT_EQ(none.database, "korvanti");
  EXPECT_EQ(none.user, "korvanti");
  const auto club = ServerFieldsOf("postgresql://anna@10.0.0.7:6543/verein");
  EXPECT_EQ(club.host, "10.0.0.7");
  EXPECT_EQ(club.port, 6543);
  EXPECT_EQ(club.database, "verein");
  EXPECT_EQ(club.user, "anna");
  EXPECT_EQ(ServerFieldsOf("postgresql://anna:geheim@10.0.0.7/verein").host, "");
}

}  // namespace
}  // namespace korvanti
