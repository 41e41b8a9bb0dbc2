#include "engine/CheckoutTable.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/FieldCode.h"
#include "platform/FileIo.h"
#include "platform/IniDocument.h"
#include "platform/Notice.h"
#include "platform/TextEncoding.h"

namespace korvanti {
namespace {

// Whether the field codes of a route score exactly the points.
bool AddsUpTo(std::string_view route, int points) {
  int sum = 0;
  for (const auto& code : RouteCodes(route)) {
    if (!IsBoardField(code)) {
      return false;
    }
    sum += FieldValue(UpperCase(code));
  }
  return sum == points;
}

}  // namespace

std::vector<std::string> RouteCodes(std::string_view route) {
  std::vector<std::string> codes;
  while (true) {
    const auto comma = route.find(',');
    auto code = route.substr(0, comma);
    const auto first = code.find_first_not_of(" \t");
    code = first == std::string_view::npos
               ? std::string_view()
               : code.substr(first, code.find_last_not_of(" \t") - first + 1);
    codes.emplace_back(code);
    if (comma == std::string_view::npos) {
      return codes;
    }
    route.remove_prefix(comma + 1);
  }
}

void CheckoutTable::Freeze() {
  frozen_ = false;
  Refresh();
  frozen_ = true;
}

bool CheckoutTable::Refresh() const {
  if (frozen_) {
    return exists_;
  }
  exists_ = false;
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(path_, error);
  const auto size = error ? 0 : std::filesystem::file_size(path_, error);
  if (error) {
    modified_.reset();
    entries_.clear();
    return false;
  }
  if (modified_ == modified && size_ == size) {
    exists_ = true;
    return true;
  }
  entries_.clear();
  const auto bytes = ReadWholeFile(path_);
  if (!bytes) {
    modified_.reset();
    return false;
  }
  const auto document = IniDocument::Parse(DecodeTextFile(*bytes));
  std::size_t ignored = 0;
  std::string example;
  for (const auto& section : document.SectionNames()) {
    const auto name = UpperCase(section);
    for (const auto& [key, value] : document.SectionEntries(section)) {
      const auto points = ParseDecimalInteger(key);
      if (!points) {
        continue;
      }
      if (!value.empty() && !AddsUpTo(value, *points)) {
        if (ignored++ == 0) {
          example = "[" + section + "] " + key + "=" + value;
        }
        continue;
      }
      entries_.emplace(std::pair{name, *points}, value);
    }
  }
  if (ignored > 0) {
    Notify("In der Checkout-Tabelle \"" + path_.string() + "\" " +
           (ignored == 1 ? std::string("wird eine Zeile")
                         : std::to_string(ignored) + " Zeilen werden") +
           " nicht vorgeschlagen, weil ihre Darts nicht die Punktzahl ergeben (" + example + ").");
  }
  modified_ = modified;
  size_ = size;
  exists_ = true;
  return true;
}

std::optional<std::string> CheckoutTable::Lookup(bool doubleOut, int dartsLeft, int rest) const {
  if (!Refresh()) {
    return std::nullopt;
  }
  const std::string prefix = doubleOut ? "DO" : "SO";
  for (const int darts : {dartsLeft, 3}) {
    const auto found = entries_.find({prefix + std::to_string(darts), rest});
    if (found != entries_.end() && !found->second.empty()) {
      return found->second;
    }
  }
  return std::nullopt;
}

bool CheckoutTable::Exists() const {
  return Refresh();
}

bool CheckoutTable::HasDoubleOutFinish(int points) const {
  if (!Refresh()) {
    return false;
  }
  for (const char* section : {"DO3", "DO2", "DO1"}) {
    if (entries_.contains({section, points})) {
      return true;
    }
  }
  return false;
}

}  // namespace korvanti
