// The script lines that do sums with the figures on screen, for amounts that chance decides.
#include <fmt/core.h>

#include <cstdlib>

#include <charconv>

#include "app/play/driver.h"
#include "app/play/screen_reader.h"
#include "engine/loading/values.h"

namespace app {
namespace {

using Words = PlayCommand::Words;

/// The number with which the target's text starts; nothing while the target is not on screen.
std::optional<long> Figure(const std::string& target) {
  const std::vector<engine::Node*> nodes = ScreenReader::Find(target);
  if (nodes.empty()) return std::nullopt;
  return std::strtol(ScreenReader::TextOf(*nodes.front()).c_str(), nullptr, 10);
}

long ValueOf(const Driver& driver, const std::string& term) {
  if (term.starts_with('-')) return -ValueOf(driver, term.substr(1));
  if (const auto note = driver.notes.find(term); note != driver.notes.end()) return note->second;
  long number = 0;
  if (const auto [end, error] = std::from_chars(term.data(), term.data() + term.size(), number);
      error == std::errc() && end == term.data() + term.size())
    return number;
  if (!term.starts_with('#')) throw PlayFailure(term + " has not been noted");
  if (const std::optional<long> figure = Figure(term)) return *figure;
  throw PlayFailure(term + " is not on screen");
}

// Keeps the sum of figures, earlier notes and numbers under a name: `note won #coinsTXT -before 20`.
const PlayCommand kNote("note", [](Driver& driver, const Words& words) {
  const std::vector<std::string_view> terms = engine::Split(words.rest);
  long sum = 0;
  for (size_t index = 1; index < terms.size(); ++index) sum += ValueOf(driver, std::string(terms[index]));
  driver.notes[words.Word(0)] = sum;
});

// Waits for a figure to equal a note: `noted #totalCoinsTXT won 30`.
const PlayCommand kNoted("noted", [](Driver& driver, const Words& words) {
  const long wanted = ValueOf(driver, words.Word(1));
  if (!driver.WaitFor([&] { return Figure(words.Word(0)) == wanted; },
                      words.Number(2, Driver::kPatienceSeconds)))
    throw PlayFailure(fmt::format("it reads {}, not {}", ValueOf(driver, words.Word(0)), wanted));
});

}  // namespace
}  // namespace app
