#include "store/PersonalBests.h"

#include <algorithm>
#include <map>
#include <vector>

#include "store/SqlStatement.h"

namespace korvanti {

namespace {

// The decided trainings of one type in a period, oldest first; the caller
// adds its filter on the player and the order.
constexpr const char* kResults =
    "SELECT trainingresult.result, game.datetime, trainingresult.playerid FROM trainingresult "
    "INNER JOIN game ON game.gameid = trainingresult.gameid "
    "WHERE game.gametypesid = ? AND game.datetime > ? AND game.datetime <= ? "
    "AND game.gameid <> ? AND trainingresult.result IS NOT NULL";

// One player's record, built from his results oldest first.
class RecordBuilder {
 public:
  void Add(BetterResult order, int result, DateTimeNumber when) {
    all_.push_back(result);
    if (!record_.best || Beats(order, result, *record_.best)) {
      record_.best = result;
      record_.bestDate = when;
    }
  }

  PersonalBest Finish() const {
    auto record = record_;
    record.trainings = static_cast<int>(all_.size());
    if (!all_.empty()) {
      const std::size_t recent = std::min<std::size_t>(all_.size(), 10);
      double sum = 0;
      for (std::size_t i = all_.size() - recent; i < all_.size(); ++i) {
        sum += all_[i];
      }
      record.recent = sum / static_cast<double>(recent);
    }
    return record;
  }

 private:
  PersonalBest record_;
  std::vector<int> all_;
};

// Every player's record among the results the statement reads.
std::map<std::string, PersonalBest> Records(SqlStatement& results, BetterResult order) {
  std::map<std::string, RecordBuilder> builders;
  while (results.Next()) {
    builders[results.Text(2)].Add(order, static_cast<int>(results.Integer(0)), results.Float(1));
  }
  std::map<std::string, PersonalBest> records;
  for (const auto& [player, builder] : builders) {
    records.emplace(player, builder.Finish());
  }
  return records;
}

}  // namespace

PersonalBest ReadPersonalBest(Database& database, const PersonalBestQuery& query) {
  SqlStatement results(database, std::string(kResults) +
                                     " AND trainingresult.playerid = ? "
                                     "ORDER BY game.datetime, game.gameid");
  results.Bind(query.gameTypeKey)
      .Bind(query.from)
      .Bind(query.to)
      .Bind(query.leaveOut)
      .Bind(query.playerId)
      .Execute();
  auto records = Records(results, query.order);
  return records.empty() ? PersonalBest{} : records.begin()->second;
}

std::map<std::string, PersonalBest> ReadPersonalBests(Database& database,
                                                      const PersonalBestQuery& query) {
  SqlStatement results(database, std::string(kResults) + " ORDER BY game.datetime, game.gameid");
  results.Bind(query.gameTypeKey).Bind(query.from).Bind(query.to).Bind(query.leaveOut).Execute();
  return Records(results, query.order);
}

std::optional<int> ReadTrainingResult(Database& database, std::string_view gameId,
                                      std::string_view playerId) {
  SqlStatement result(database,
                      "SELECT result FROM trainingresult WHERE gameid = ? AND playerid = ? "
                      "AND result IS NOT NULL");
  result.Bind(gameId).Bind(playerId).Execute();
  if (!result.Next()) {
    return std::nullopt;
  }
  return static_cast<int>(result.Integer(0));
}

}  // namespace korvanti
