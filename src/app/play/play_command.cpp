/*
 * Maps command names to handlers and plays one script line: its first word picks the handler,
 * which gets the remaining words both split and as written. PlayCommand objects fill the map as
 * they are constructed, so it is a function-local static, ready for the first registration
 * whichever source file is initialised first.
 */
#include <map>

#include "app/play/driver.h"
#include "engine/loading/values.h"

namespace app {
namespace {

std::map<std::string, PlayCommand::Handler, std::less<>>& Commands() {
  static std::map<std::string, PlayCommand::Handler, std::less<>> commands;
  return commands;
}

std::string_view TakeWord(std::string_view& line) {
  // Without a closing quote, find gives npos and npos + 1 wraps to 0, caught below; an unquoted
  // last word keeps npos, so substr takes the rest.
  const size_t end = line.starts_with('"') ? line.find('"', 1) + 1 : line.find(' ');
  if (end == 0) throw PlayFailure("a quotation is not closed");
  const std::string_view word = line.substr(0, end);
  line = engine::Trimmed(line.substr(word.size()));
  return word;
}

}  // namespace

const std::string& PlayCommand::Words::Word(size_t index) const {
  if (index >= words.size()) throw PlayFailure("the line is too short");
  return words[index];
}

std::string PlayCommand::Words::Unquoted(size_t index) const {
  const std::string& word = Word(index);
  return engine::Parse<std::string>(word.starts_with('"') ? word.substr(1, word.size() - 2) : word);
}

double PlayCommand::Words::Number(size_t index) const { return engine::Parse<float>(Word(index)); }

PlayCommand::PlayCommand(const char* name, Handler handler) { Commands().emplace(name, handler); }

void PlayCommand::Run(Driver& driver, std::string_view line) {
  const auto command = Commands().find(TakeWord(line));
  if (command == Commands().end()) throw PlayFailure("unknown command");
  Words words{.rest = std::string(line)};
  while (!line.empty()) words.words.emplace_back(TakeWord(line));
  command->second(driver, words);
}

}  // namespace app
