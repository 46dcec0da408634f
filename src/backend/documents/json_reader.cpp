/*
 * Reads JSON text leniently into network values. The text becomes UTF-16 units, and a recursive
 * parser consumes them from the front of one shrinking view: NextToken tells what comes next, and
 * the Read methods take it and call each other for nested values. Malformed input raises no error:
 * a broken object or list reads as null, a broken number as 0.
 */
#include <charconv>
#include <limits>

#include "backend/documents/network_json.h"
#include "backend/documents/utf16.h"

namespace Networking {
namespace {

constexpr std::u16string_view WHITE_SPACE = u" \t\n\r";
constexpr std::u16string_view WORD_BREAK = u" \t\n\r{}[],:\"";
constexpr std::size_t kEscapeDigits = 4;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// What stands for a well-formed number that no double holds.
double OutOfRange(const std::string& word) {
  // The exponent's sign tells too small from too large: "1e-400" gives 0, "1e400" infinity and
  // "-1e400" minus infinity. Without an exponent, a leading "0." means too small.
  const std::size_t exponent = word.find_first_of("eE");
  const bool tiny =
      exponent != word.npos ? word[exponent + 1] == '-' : word.starts_with("0.") || word.starts_with("-0.");
  if (tiny) return 0;
  return word.starts_with('-') ? -kInfinity : kInfinity;
}

double NumberOfWord(std::string word) {
  if (word == "Infinity") return kInfinity;
  if (word == "-Infinity") return -kInfinity;
  if (word == "NaN") return std::numeric_limits<double>::quiet_NaN();
  // This also keeps from_chars from accepting its own spellings, such as "-inf".
  if (word.find_first_not_of("0123456789.eE+-") != std::string::npos) return 0;
  // The sign may trail the digits: "5-" is -5.
  double sign = 1;
  if (!word.starts_with('-') && (word.ends_with('-') || word.ends_with('+'))) {
    sign = word.ends_with('-') ? -1 : 1;
    word.pop_back();
  }
  double number = 0;
  const char* end = word.data() + word.size();
  const auto read = std::from_chars(word.data(), end, number);
  // The whole word must be a number: "1.2.3" stops at the second point and gives 0. A number out
  // of range is still read to its end, so it passes here and is told by its error code.
  if (read.ptr != end) return 0;
  return sign * (read.ec == std::errc::result_out_of_range ? OutOfRange(word) : number);
}

}  // namespace

/// One reading pass over one text.
class NetworkJson::Parser {
 public:
  static NetworkValue Parse(std::string_view jsonString) {
    // The parser holds only a view, so this string must live until the value is read. Text after
    // the first value is ignored.
    const std::u16string units = ToUtf16(jsonString);
    Parser parser(units);
    return parser.ReadValue(parser.NextToken(), 0);
  }

 private:
  enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NULL_WORD
  };
  using enum TOKEN;

  explicit Parser(std::u16string_view text) : json(text) {}

  /// Consumes up to `count` units.
  std::u16string_view Take(std::size_t count) {
    // substr clips the count to what is left. A search that finds nothing gives npos, which
    // therefore takes the whole rest.
    const std::u16string_view taken = json.substr(0, count);
    json.remove_prefix(taken.size());
    return taken;
  }

  std::string TakeWord() { return ToUtf8(Take(json.find_first_of(WORD_BREAK))); }

  /// Consumes commas, closing brackets and words; the other tokens are left to whoever reads them.
  TOKEN NextToken() {
    Take(json.find_first_not_of(WHITE_SPACE));
    if (json.empty()) return NONE;
    const char16_t next = json.front();
    if (next == '"') return STRING;
    if (next == ':') return COLON;
    if (next == '[') return SQUARED_OPEN;
    if (next == '{') return CURLY_OPEN;
    if (next == '-' || next == 'I' || next == 'N' || (next >= '0' && next <= '9')) return NUMBER;
    if (next == ',' || next == ']' || next == '}') {
      Take(1);
      if (next == ',') return COMMA;
      return next == ']' ? SQUARED_CLOSE : CURLY_CLOSE;
    }
    // An unknown word is consumed and reported like the end of the text. In a list it turns the
    // whole list into null; as a value in an object, only that value.
    const std::string word = TakeWord();
    if (word == "true") return TRUE;
    if (word == "false") return FALSE;
    return word == "null" ? NULL_WORD : NONE;
  }

  NetworkValue ReadValue(TOKEN token, int depth) {
    // The outermost value has depth 0, so kMaxDepth nested levels are read and the next one stops.
    // This bounds the recursion, however deep the text goes.
    if ((token == CURLY_OPEN || token == SQUARED_OPEN) && depth == kMaxDepth) {
      // With the rest dropped, every enclosing level is left open and reads as null.
      json = {};
      return {};
    }
    switch (token) {
      case CURLY_OPEN:
        return ReadObject(depth + 1);
      case SQUARED_OPEN:
        return ReadList(depth + 1);
      case STRING:
        return ReadString();
      case NUMBER:
        return NumberOfWord(TakeWord());
      case TRUE:
        return true;
      case FALSE:
        return false;
      // A missing value reads as null. In {"a":,"b":1} the comma is already consumed here, and the
      // object goes on with b.
      default:
        return {};
    }
  }

  NetworkValue ReadObject(int depth) {
    Take(1);
    auto map = std::make_shared<NetworkMap>();
    for (TOKEN token = NextToken(); token != CURLY_CLOSE; token = NextToken()) {
      if (token == NONE) return {};
      // Commas are skipped wherever they stand between members, so doubled, trailing or missing
      // ones do no harm.
      if (token == COMMA) continue;
      const std::string key = ReadString();
      if (NextToken() != COLON) return {};
      Take(1);
      map->Set(key, ReadValue(NextToken(), depth));
    }
    return map;
  }

  NetworkValue ReadList(int depth) {
    Take(1);
    auto list = std::make_shared<NetworkList>();
    for (TOKEN token = NextToken(); token != SQUARED_CLOSE; token = NextToken()) {
      // NextToken leaves a colon unread, and ReadValue would not consume it either, so without
      // this exit the loop would never end.
      if (token == NONE || token == COLON) return {};
      if (token != COMMA) list->items.push_back(ReadValue(token, depth));
    }
    return list;
  }

  std::string ReadString() {
    Take(1);
    std::u16string text;
    while (true) {
      text += Take(json.find_first_of(u"\"\\"));
      // A closing quote or the end of the text ends the string, so an unclosed one keeps what was
      // read. The check for empty text also guarantees ReadEscape a character to take.
      if (Take(1) != u"\\" || json.empty()) return ToUtf8(text);
      ReadEscape(text);
    }
  }

  /// An escape that means nothing adds nothing.
  void ReadEscape(std::u16string& text) {
    // The two strings run in parallel: 'n' is at index 5 in the first, and the line feed is at
    // index 5 in the second.
    constexpr std::u16string_view kLetters = u"\"\\/bfnrt";
    constexpr std::u16string_view kMeanings = u"\"\\/\b\f\n\r\t";
    const char16_t letter = Take(1).front();
    if (const std::size_t index = kLetters.find(letter); index != kLetters.npos) {
      text += kMeanings[index];
    } else if (letter == 'u') {
      const std::string digits = ToUtf8(Take(kEscapeDigits));
      std::uint16_t unit = 0;
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
      if (read.ptr - digits.data() == kEscapeDigits) text += static_cast<char16_t>(unit);
    }
  }

  /// What is still to be read.
  std::u16string_view json;
};

NetworkValue NetworkJson::From(std::string_view json) { return Parser::Parse(json); }

}  // namespace Networking
