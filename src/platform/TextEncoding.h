#pragma once

#include <string>
#include <string_view>

namespace korvanti {

bool IsValidUtf8(std::string_view bytes);

// Every byte becomes its Windows-1252 character in UTF-8; the five bytes the
// code page leaves undefined map to the C1 control of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// Whether the bytes can be read as text: no NUL byte, and control
// characters other than tab, line breaks and form feed at most one in a hundred.
bool LooksLikeText(std::string_view bytes);

// Text files written by the earlier Windows program may be in Windows-1252;
// a UTF-8 byte order mark an editor put in front is left out.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace korvanti
