#include "report/CsvWriter.h"

#include <cstdio>
#include <string_view>

#include "report/PeriodText.h"
#include "report/StatisticsReport.h"
#include "store/StoredDarts.h"

namespace korvanti {
namespace {

// "2026-05-10T21:00:00", local time as stored.
std::string IsoDateTime(DateTimeNumber value) {
  if (!IsValidDateTime(value)) {
    return {};
  }
  const auto t = DecodeDateTime(value);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

bool IsNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9' &&
         text.find_first_not_of("0123456789.,") == std::string_view::npos;
}

// A cell as a spreadsheet may open it safely: control characters other than
// line breaks become blanks, and text a spreadsheet would run as a formula
// (=, +, -, @ first, blanks and line breaks before it not counted) gets an
// apostrophe in front. Numbers, negative ones too, stay numbers.
std::string SafeCell(std::string cell) {
  for (char& c : cell) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\r') || byte == 0x7F)
      c = ' ';
  }
  const auto first = cell.find_first_not_of(" \n\r");
  if (first != std::string::npos &&
      std::string_view("=+-@").find(cell[first]) != std::string::npos && cell.size() > first + 1 &&
      !IsNumber(std::string_view(cell).substr(first))) {
    cell.insert(0, 1, '\'');
  }
  return cell;
}

}  // namespace

void WriteCsvLine(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto field = SafeCell(fields[i]);
    if (i > 0)
      out << ',';
    if (field.find_first_of(",\"\n\r") == std::string::npos) {
      out << field;
      continue;
    }
    out << '"';
    for (const char c : field) {
      out << c;
      if (c == '"')
        out << '"';
    }
    out << '"';
  }
  out << '\n';
}

void WriteStatisticsCsv(std::ostream& out, const StatisticsTable& table) {
  WriteCsvLine(out, table.columns);
  for (const auto& row : table.rows) {
    auto line = row.row.cells;
    if (!HasPeriodColumns(table.kind)) {
      WriteCsvLine(out, line);
      continue;
    }
    auto period = PeriodColumnTexts(row.from, row.to, row.lastGame);
    line.push_back(std::move(period.from));
    line.push_back(std::move(period.to));
    WriteCsvLine(out, line);
  }
}

void WriteStatisticsCsv(std::ostream& out, const StatisticsTable& table,
                        const StatisticsCsvHeading& heading) {
  WriteCsvLine(out, {"Spieler", heading.player});
  WriteCsvLine(out, {"Spiel/Training", heading.gameType});
  if (table.kind == StatisticsTableKind::AimAndHit) {
    WriteCsvLine(out, {"Feldauswahl", heading.field});
  }
  if (HasPeriodColumns(table.kind)) {
    WriteCsvLine(out, {"Intervall", heading.interval});
  }
  WriteCsvLine(out, {"Zeitraum", PeriodBoundText(table.from), PeriodBoundText(table.to)});
  out << '\n';
  WriteStatisticsCsv(out, table);
}

std::vector<std::string> DartCsvColumns() {
  return {"datetime", "player", "gametype", "gameid", "turn",  "dart", "hit",
          "points",   "hit_x",  "hit_y",    "aim",    "aim_x", "aim_y"};
}

long long WriteDartsCsv(std::ostream& out, Database& database, const StoredDartFilter& filter) {
  WriteCsvLine(out, DartCsvColumns());
  long long count = 0;
  ForEachStoredDart(database, filter, [&](const StoredDart& dart) {
    const auto position = [&](int value) {
      return dart.hitPlaced ? std::to_string(value) : std::string();
    };
    const auto aimPosition = [&](int value) {
      return dart.aimReadable ? std::to_string(value) : std::string();
    };
    WriteCsvLine(out,
                 {IsoDateTime(dart.datetime), dart.nickname, dart.gameType, dart.gameId,
                  std::to_string(dart.turn), std::to_string(dart.dart), dart.hit,
                  dart.points ? std::to_string(*dart.points) : std::string(), position(dart.hitX),
                  position(dart.hitY), dart.aim, aimPosition(dart.aimX), aimPosition(dart.aimY)});
    ++count;
  });
  return count;
}

}  // namespace korvanti
