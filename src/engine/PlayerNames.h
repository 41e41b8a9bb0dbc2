#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvanti {

// Why a new player's names cannot be stored, or nothing when they can. The
// names come trimmed and the nickname already defaulted. Every writer of
// players asks this: the nickname must not be empty, no name may hold a
// control character, and the nickname must make a safe file name (the
// player's picture is "pictures/<nickname>.jpg") and must not be the
// computer's name. Uniqueness is the caller's part.
std::optional<std::string> PlayerNamesRefusal(std::string_view firstName, std::string_view lastName,
                                              std::string_view nickname);

}  // namespace korvanti
