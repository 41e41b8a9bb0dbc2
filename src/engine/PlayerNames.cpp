#include "engine/PlayerNames.h"

#include <algorithm>

namespace korvanti {
namespace {

constexpr std::string_view kComputerName = "The Machine";
// The longest file name is 255 bytes; ".jpg" is added to the nickname and a
// character takes up to four bytes.
constexpr std::ptrdiff_t kLongestNickname = 60;

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

std::ptrdiff_t Characters(std::string_view text) {
  return std::count_if(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

bool IsComputerName(std::string_view name) {
  return std::equal(name.begin(), name.end(), kComputerName.begin(), kComputerName.end(),
                    [](char a, char b) {
                      const auto lower = [](char c) {
                        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
                      };
                      return lower(a) == lower(b);
                    });
}

}  // namespace

std::optional<std::string> PlayerNamesRefusal(std::string_view firstName, std::string_view lastName,
                                              std::string_view nickname) {
  if (nickname.empty()) {
    return "Leider nicht genügend Felder ausgefüllt, bitte noch mal versuchen.";
  }
  if (HasControlCharacter(firstName) || HasControlCharacter(lastName) ||
      HasControlCharacter(nickname)) {
    return "Die Namen dürfen keine Steuerzeichen enthalten.";
  }
  if (nickname.find_first_of("/\\") != std::string_view::npos ||
      nickname.find("..") != std::string_view::npos) {
    return "Der Anzeigename darf weder \"/\" noch \"\\\" noch \"..\" enthalten, weil das "
           "Spielerbild unter diesem Namen gespeichert wird.";
  }
  if (Characters(nickname) > kLongestNickname) {
    return "Der Anzeigename ist zu lang, höchstens 60 Zeichen sind erlaubt.";
  }
  if (IsComputerName(nickname)) {
    return "Der Anzeigename \"The Machine\" ist für den Computergegner reserviert, bitte einen "
           "anderen wählen.";
  }
  return std::nullopt;
}

}  // namespace korvanti
