#include "platform/IniFile.h"

#include "platform/Error.h"
#include "platform/FileIo.h"
#include "platform/TextEncoding.h"

namespace korvanti {

IniDocument IniFile::Load() const {
  const auto bytes = ReadWholeFile(path_);
  return bytes && LooksLikeText(*bytes) ? IniDocument::Parse(DecodeTextFile(*bytes))
                                        : IniDocument();
}

IniDocument IniFile::LoadForChange() const {
  const auto bytes = ReadFileForChange(path_);
  if (bytes && !LooksLikeText(*bytes)) {
    throw Error("Die Datei \"" + path_.string() +
                "\" ist keine Textdatei. Korvanti liest sie nicht und schreibt sie nicht um; "
                "was geändert wurde, bleibt ungespeichert.");
  }
  return bytes ? IniDocument::Parse(DecodeTextFile(*bytes)) : IniDocument();
}

template <typename Change>
void IniFile::Update(Change&& change) {
  auto document = LoadForChange();
  change(document);
  Replace(document);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Update([&](IniDocument& document) { document.WriteString(section, key, value); });
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  Update([&](IniDocument& document) { document.WriteInteger(section, key, value); });
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  Update([&](IniDocument& document) { document.WriteBool(section, key, value); });
}

void IniFile::EraseSection(std::string_view section) {
  if (!Load().HasSection(section)) {
    return;
  }
  Update([&](IniDocument& document) { document.EraseSection(section); });
}

void IniFile::Replace(const IniDocument& document) {
  std::error_code error;
  if (!document.Changed() && std::filesystem::exists(path_, error)) {
    return;  // nothing changed: the file stays as it is, byte for byte
  }
  WriteFileDurably(path_, document.Text());
}

}  // namespace korvanti
