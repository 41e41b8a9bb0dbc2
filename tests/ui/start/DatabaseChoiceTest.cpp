// Which database the start window opens, how it asks for a club server's
// password, and what it offers when the server cannot be used.
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "StartWindowFixture.h"
#include "platform/FileIo.h"
#include "ui/start/DatabaseOpener.h"
#include "ui/start/SettingsDialog.h"

namespace korvanti::testing {
namespace {

constexpr const char* kClub = "postgresql://korvanti@vereinsheim:5432/korvanti";
// Nothing listens there: the connection is refused at once.
constexpr const char* kNobodyThere = "postgresql://korvanti@127.0.0.1:1/korvanti";

enum class Server { AsksForPassword, Unreachable };
enum class Outcome { Server, LocalFile, None };

// The opener against a stand-in for the server: it wants the password
// "geheim", or cannot be reached; the database it opens is a file of the test.
TEST(DatabaseOpener, AsksForThePasswordAndOffersTheLocalFileWhenTheServerFails) {
  const struct {
    const char* title;
    Server server;
    std::vector<std::optional<std::string>> passwords;  // the user's answers, in turn
    std::vector<const char*> asked;                     // what each question says first
    const char* offer;                                  // the local file's offer; null: none
    DialogAnswer answer;
    Outcome outcome;
  } cases[] = {
      {"right password",
       Server::AsksForPassword,
       {"geheim"},
       {"verlangt ein Passwort"},
       nullptr,
       DialogAnswer::Yes,
       Outcome::Server},
      {"wrong, then right",
       Server::AsksForPassword,
       {"falsch", "geheim"},
       {"verlangt ein Passwort", "nicht angenommen"},
       nullptr,
       DialogAnswer::Yes,
       Outcome::Server},
      {"cancelled, local file taken",
       Server::AsksForPassword,
       {std::nullopt},
       {"verlangt ein Passwort"},
       "Ohne Passwort kann Korvanti den Vereinsserver nicht benutzen",
       DialogAnswer::Yes,
       Outcome::LocalFile},
      {"cancelled, nothing taken",
       Server::AsksForPassword,
       {std::nullopt},
       {"verlangt ein Passwort"},
       "Ohne Passwort",
       DialogAnswer::No,
       Outcome::None},
      {"unreachable, local file taken",
       Server::Unreachable,
       {},
       {},
       "Der Vereinsserver ist nicht erreichbar.",
       DialogAnswer::Yes,
       Outcome::LocalFile},
      {"unreachable, nothing taken",
       Server::Unreachable,
       {},
       {},
       "nicht erreichbar",
       DialogAnswer::No,
       Outcome::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempFolder folder;
    const auto serverStandIn = folder / "server.mdb";
    const auto localFile = folder / "dart.mdb";
    std::vector<DatabaseAddress> tried;
    const auto open = [&](const DatabaseAddress& address) {
      tried.push_back(address);
      if (address.OnServer()) {
        if (c.server == Server::Unreachable) {
          throw ConnectionLost("Die Verbindung zum Vereinsserver ist unterbrochen (refused).");
        }
        if (address.password != "geheim") {
          throw PasswordNeeded(address.password.empty()
                                   ? "Der Vereinsserver verlangt ein Passwort für \"korvanti\"."
                                   : "Der Vereinsserver hat das Passwort für \"korvanti\" nicht "
                                     "angenommen.");
        }
        return Database::OpenFile(serverStandIn);
      }
      return Database::OpenFile(address.location);
    };
    std::vector<QString> questions;
    auto answers = c.passwords;
    const auto ask = [&](QWidget*, const QString& text,
                         std::function<void(std::optional<std::string>)> answered) {
      questions.push_back(text);
      ASSERT_FALSE(answers.empty()) << text.toStdString();
      auto answer = answers.front();
      answers.erase(answers.begin());
      answered(answer);
    };
    ScriptedDialogs dialogs;
    dialogs.Answer(c.answer);
    QWidget window;
    DatabaseOpener opener(&window, dialogs, ask, open);
    std::optional<std::unique_ptr<Database>> opened;
    opener.Open({kClub, {}}, localFile,
                [&](std::unique_ptr<Database> database) { opened = std::move(database); });

    ASSERT_TRUE(opened.has_value());
    ASSERT_EQ(questions.size(), c.asked.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
      EXPECT_TRUE(questions[i].contains(QString::fromUtf8(c.asked[i])))
          << questions[i].toStdString();
      EXPECT_TRUE(questions[i].contains("nur bis zum Programmende")) << questions[i].toStdString();
    }
    EXPECT_TRUE(answers.empty());
    if (c.offer != nullptr) {
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::YesNo);
      EXPECT_TRUE(dialogs.shown()[0].text.contains(QString::fromUtf8(c.offer)))
          << dialogs.shown()[0].text.toStdString();
      EXPECT_TRUE(dialogs.shown()[0].text.contains("lokale Datenbank (dart.mdb)"));
    } else {
      EXPECT_TRUE(dialogs.shown().empty());
    }
    switch (c.outcome) {
      case Outcome::Server:
        ASSERT_NE(*opened, nullptr);
        EXPECT_EQ((*opened)->Path(), serverStandIn);
        // Each try carried the password just given, kept with the address.
        EXPECT_EQ(tried.back().location, kClub);
        EXPECT_EQ(tried.back().password, "geheim");
        break;
      case Outcome::LocalFile:
        ASSERT_NE(*opened, nullptr);
        EXPECT_EQ((*opened)->Path(), localFile);
        break;
      case Outcome::None:
        EXPECT_EQ(*opened, nullptr);
        EXPECT_FALSE(std::filesystem::exists(localFile));
        break;
    }
  }
}

// A file that cannot be opened is an error of its own: there is nothing else to offer.
TEST(DatabaseOpener, AFileThatCannotBeOpenedIsShownAndNothingIsOffered) {
  TempFolder folder;
  WriteFileDurably(folder / "dart.mdb", "kein SQLite");
  ScriptedDialogs dialogs;
  QWidget window;
  DatabaseOpener opener(&window, dialogs, {});
  std::optional<std::unique_ptr<Database>> opened;
  opener.Open(DatabaseAddress::File(folder / "dart.mdb"), folder / "dart.mdb",
              [&](std::unique_ptr<Database> database) { opened = std::move(database); });
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(*opened, nullptr);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Error);
}

// The real question: its field hides what is typed; "Ok" hands it on,
// "Abbrechen" hands on nothing.
TEST(PasswordDialog, HidesThePasswordAndHandsItOnOnlyWithOk) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "Ok" : "Abbrechen");
    QWidget window;
    window.show();
    std::optional<std::optional<std::string>> answer;
    PasswordDialogAsker()(&window, QStringLiteral("Der Vereinsserver verlangt ein Passwort."),
                          [&](std::optional<std::string> password) { answer = password; });
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Passwort für den Vereinsserver");
    EXPECT_EQ(dialog->labelText(), "Der Vereinsserver verlangt ein Passwort.");
    auto* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, "geheim");
    EXPECT_FALSE(answer);
    QTest::keyClick(field, ok ? Qt::Key_Return : Qt::Key_Escape);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, ok ? std::optional<std::string>("geheim") : std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The overview's caption of a player with no last name.
const QString kAnna = QStringLiteral("Anna \"Anna\" ");
const QString kBea = QStringLiteral("Bea \"Bea\" ");

class StartDatabase : public StartWindowFixture {
 protected:
  // A second board's file with a player of its own.
  std::filesystem::path OtherBoard() {
    const auto file = root / "andere.mdb";
    Recorder(*Database::OpenFile(file)).AppendPlayer("Bea", "", "Bea");
    return file;
  }

  void WriteDatabaseSetting(const std::string& location) {
    EnterFolder();
    IniFile(folder / "options.ini").WriteString("settings", "datenbank", location);
  }

  // Chooses the database in the settings dialog and confirms it.
  void ChooseInSettings(const char* server, int port) {
    WithModal<SettingsDialog>([this] { Press(ToolButton::Settings); },
                              [&](SettingsDialog& dialog) {
                                if (server == nullptr) {
                                  dialog.findChild<QRadioButton*>("rbLokal")->click();
                                } else {
                                  dialog.findChild<QRadioButton*>("rbVereinsserver")->click();
                                  dialog.findChild<QLineEdit*>("edtServer")->setText(server);
                                  dialog.findChild<QSpinBox*>("edtPort")->setValue(port);
                                }
                                dialog.findChild<QPushButton*>("btnOk")->click();
                              });
  }
};

// The window opens what options.ini names, --db over it; a server that cannot
// be reached is told, and the local file taken or not as the user says.
TEST_F(StartDatabase, TheWindowOpensTheSettingsOrTheRunsDatabase) {
  const struct {
    const char* title;
    const char* setting;
    bool runFile;
    DialogAnswer answer;
    std::vector<QString> overview;  // the players shown
    bool offered;
  } cases[] = {
      {"nothing set: dart.mdb", "", false, DialogAnswer::Yes, {kAnna}, false},
      {"--db: that file", "", true, DialogAnswer::Yes, {kBea}, false},
      {"--db over a server", kNobodyThere, true, DialogAnswer::Yes, {kBea}, false},
      {"server away, local taken", kNobodyThere, false, DialogAnswer::Yes, {kAnna}, true},
      {"server away, nothing taken", kNobodyThere, false, DialogAnswer::No, {}, true},
      {"a password in the setting",
       "postgresql://korvanti:geheim@vereinsheim/korvanti",
       false,
       DialogAnswer::Yes,
       {kAnna},
       true},
  };
  AddPlayer("Anna", "Anna");
  const auto other = OtherBoard();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    WriteDatabaseSetting(c.setting);
    runDatabase = c.runFile ? std::optional(DatabaseAddress::File(other)) : std::nullopt;
    const auto before = dialogs.shown().size();
    if (c.offered) {
      dialogs.Answer(c.answer);
    }
    Reopen();
    EXPECT_EQ(Column(0), c.overview);
    EXPECT_EQ(window->DatabaseOrNull() != nullptr, !c.overview.empty());
    EXPECT_EQ(dialogs.shown().size(), before + (c.offered ? 1 : 0));
    if (c.offered) {
      EXPECT_EQ(dialogs.shown().back().kind, ScriptedDialogs::Kind::YesNo);
    }
    EXPECT_EQ(dialogs.answersLeft(), 0);
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
}

// A database chosen in the settings is opened at once, for this run too
// (--db gives way), and the overview shows its players.
TEST_F(StartDatabase, ChoosingAnotherDatabaseReopensItAndRefillsTheOverview) {
  AddPlayer("Anna", "Anna");
  runDatabase = DatabaseAddress::File(OtherBoard());
  Open();
  ASSERT_EQ(Column(0), std::vector<QString>{kBea});
  const auto* first = window->DatabaseOrNull();

  dialogs.Answer(DialogAnswer::Yes);
  ChooseInSettings("127.0.0.1", 1);
  EXPECT_EQ(IniFile(folder / "options.ini").ReadString("settings", "datenbank", ""), kNobodyThere);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(dialogs.shown()[0].text.contains("nicht erreichbar")) << Shown()[0].toStdString();
  ASSERT_NE(window->DatabaseOrNull(), nullptr);
  EXPECT_NE(window->DatabaseOrNull(), first);
  EXPECT_EQ(window->DatabaseOrNull()->Path(), folder / "dart.mdb");
  EXPECT_EQ(Column(0), std::vector<QString>{kAnna});

  // Back to the local file: opened without a question.
  ChooseInSettings(nullptr, 0);
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(IniFile(folder / "options.ini").ReadString("settings", "datenbank", "?"), "");
  EXPECT_EQ(Column(0), std::vector<QString>{kAnna});

  // Settings confirmed without another database leave the connection alone.
  const auto* local = window->DatabaseOrNull();
  ChooseInSettings(nullptr, 0);
  EXPECT_EQ(window->DatabaseOrNull(), local);
}

}  // namespace
}  // namespace korvanti::testing
