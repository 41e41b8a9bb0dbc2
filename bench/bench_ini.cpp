// Reading an ini file of 100 000 sections (2.5 MB, a checkout table or a
// settings file grown by another program) the way the checkout table reads
// it: every section with its entries. Reported as a ratio to a plain read of
// the file's bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/FileIo.h"
#include "platform/IniFile.h"

namespace {

std::filesystem::path ManySections() {
  static const auto path = [] {
    std::string text;
    for (int i = 0; i < 100'000; ++i) {
      text += "[Section" + std::to_string(i) + "]\n121=T20,T11,D14\nname=Abschnitt " +
              std::to_string(i) + "\n";
    }
    auto file = std::filesystem::temp_directory_path() / "korvanti-bench-sections.ini";
    korvanti::WriteFileDurably(file, text);
    return file;
  }();
  return path;
}

double PlainReadSeconds() {
  constexpr int kRounds = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    benchmark::DoNotOptimize(korvanti::ReadWholeFile(ManySections()));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void IniLoadOfManySections(benchmark::State& state) {
  const double plain = PlainReadSeconds();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto document = korvanti::IniFile(ManySections()).Load();
    std::size_t entries = 0;
    for (const auto& section : document.SectionNames()) {
      entries += document.SectionEntries(section).size();
    }
    benchmark::DoNotOptimize(entries);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_plain_read"] = total / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(IniLoadOfManySections)->Unit(benchmark::kMillisecond);

}  // namespace
