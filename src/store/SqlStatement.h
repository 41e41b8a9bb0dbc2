#pragma once

#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AimPoints.h"

namespace korvanti {

class Database;

// One prepared statement with positional parameters. Values always travel as
// bound parameters, never inside the statement text. Failures throw Error.
class SqlStatement {
 public:
  SqlStatement(Database& database, std::string_view text);

  SqlStatement& Bind(const QVariant& value);
  SqlStatement& Bind(std::string_view text);
  SqlStatement& Bind(const std::string& text) { return Bind(std::string_view(text)); }
  SqlStatement& Bind(const char* text) { return Bind(std::string_view(text)); }
  SqlStatement& Bind(int value) { return Bind(QVariant(value)); }
  SqlStatement& Bind(double value) { return Bind(QVariant(value)); }

  SqlStatement& Execute();
  bool Next() { return query_.next(); }

  QVariant Value(int column) const { return query_.value(column); }
  int ColumnCount() const;
  std::string Text(int column) const;
  long long Integer(int column) const;  // an empty value reads as 0
  double Float(int column) const;       // an empty value reads as 0
  int RowsAffected() const { return query_.numRowsAffected(); }

 private:
  bool Run();

  Database& database_;
  QSqlQuery query_;
  std::string text_;
  std::vector<QVariant> values_;
};

// A stored position in hit-map pixels; nothing when either coordinate is
// empty, not a number or too far from any board to be one (a value written
// past the program), so that it is never computed with.
std::optional<BoardPoint> StoredBoardPoint(const QVariant& x, const QVariant& y);
// The same for an aim, where no position stored at all reads as (0, 0), "aimed
// at the field's aim point", as it always has.
std::optional<BoardPoint> StoredAimPoint(const QVariant& x, const QVariant& y);

// Runs a statement without parameters that returns no rows.
void ExecuteStatement(Database& database, std::string_view text);

}  // namespace korvanti
