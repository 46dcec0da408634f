/*
 * Replaces a variable inside the "{...}" parts of attribute texts, through a whole element tree.
 * Each call handles one variable. An expression that still contains other names keeps its braces
 * for a later call, and once only numbers remain the Calculator works it out.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/loading/blueprint.h"

namespace engine {
namespace {

bool IsNameCharacter(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Works out an arithmetic expression by recursive descent.
class Calculator {
 public:
  // Spaces go first because from_chars does not skip them.
  explicit Calculator(std::string expression) : text(std::move(expression)) { std::erase(text, ' '); }

  double Result() {
    const double result = Sum();
    if (at != text.size()) Fail();
    return result;
  }

 private:
  [[noreturn]] void Fail() const { throw std::invalid_argument("cannot work out {" + text + "}"); }
  bool Skip(char symbol) {
    if (at >= text.size() || text[at] != symbol) return false;
    ++at;
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Skip('+'))
        value += Product();
      else if (Skip('-'))
        value -= Product();
      else
        return value;
    }
  }
  double Product() {
    for (double value = Factor();;) {
      if (Skip('*'))
        value *= Factor();
      else if (Skip('%'))
        value = std::fmod(value, Factor());
      else if (Skip('/'))
        value = wholeNumbers ? std::trunc(value / Factor()) : value / Factor();
      else
        return value;
    }
  }
  double Factor() {
    if (Skip('-')) return -Factor();
    double value = 0;
    if (Skip('(')) {
      value = Sum();
      if (!Skip(')')) Fail();
      return value;
    }
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) Fail();
    at = end - text.data();
    return value;
  }

  std::string text;
  bool wholeNumbers = text.find('.') == std::string::npos;
  size_t at = 0;
};

/// What replaces "{expression}".
std::string Replacement(std::string expression, std::string_view variable, std::string_view value) {
  // A variable alone is replaced word for word, so its value may be any text, not just a number.
  if (expression == variable) return std::string(value);
  bool replaced = false;
  for (size_t at = 0; (at = expression.find(variable, at)) != std::string::npos;) {
    const size_t end = at + variable.size();
    // Only whole names match: "i" is not replaced inside "index". When the name ends the
    // expression, expression[end] is the string's terminating null, which is no name character.
    if ((at > 0 && IsNameCharacter(expression[at - 1])) || IsNameCharacter(expression[end])) {
      at = end;
      continue;
    }
    expression.replace(at, variable.size(), value);
    // Skips the inserted value, which may contain the variable's name itself.
    at += value.size();
    replaced = true;
  }
  const bool namesLeft =
      std::ranges::any_of(expression, [](unsigned char c) { return std::isalpha(c) != 0; });
  // With i = 2, "{index + i}" becomes "{index + 2}"; a later call with index = 1 turns that into
  // "3".
  if (!replaced || namesLeft) return "{" + expression + "}";
  // Adding 0.0 turns a negative zero into "0". The format writes 3.0 as "3", which still parses as
  // a whole number.
  return fmt::format("{:g}", Calculator(expression).Result() + 0.0);
}

void SubstituteIn(std::string& text, std::string_view variable, std::string_view value) {
  for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) return;
    const std::string replacement = Replacement(text.substr(open + 1, close - open - 1), variable, value);
    text.replace(open, close - open + 1, replacement);
    // Continues behind the replacement, since an expression that kept its braces would be found
    // again forever.
    open += replacement.size();
  }
}

}  // namespace

void Substitute(Blueprint& element, std::string_view variable, std::string_view value) {
  for (Blueprint::Value& attribute : element.values) {
    try {
      SubstituteIn(attribute.text, variable, value);
    } catch (const std::invalid_argument& mistake) {
      throw LoadError(attribute.where, mistake.what());
    }
  }
  for (Blueprint& child : element.children) Substitute(child, variable, value);
}

}  // namespace engine
