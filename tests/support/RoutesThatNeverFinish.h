#pragma once

#include <ostream>
#include <string>

namespace korvanti::testing {

// A double-out checkout table whose routes add up but end on a single: a
// thrower who follows them busts at the last dart, turn after turn.
inline void WriteRoutesThatNeverFinish(std::ostream& table) {
  table << "[DO3]\n";
  for (int rest = 2; rest <= 170; ++rest) {
    std::string route;
    int left = rest;
    for (; left > 20; left -= 20) {
      route += "LS20,";
    }
    table << rest << '=' << route << "LS" << left << '\n';
  }
}

}  // namespace korvanti::testing
