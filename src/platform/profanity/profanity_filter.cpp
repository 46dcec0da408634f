/*
 * Reduces a text to words of plain small letters and compares them with the listed ones. Contains
 * tries up to four readings: signs as breaks or as letters, and for each the words as they stand
 * or with runs of single letters joined. The listed words are not reduced, so they must already be
 * in small letters without accents.
 */
#include "platform/profanity/profanity_filter.h"

#include <algorithm>
#include <sstream>

#include "engine/system/files.h"

namespace platform {
namespace {

constexpr char kBreak = ' ';

/// The plain small letter for the second byte of an accented one, whose first is 0xC3 in UTF-8.
char WithoutAccent(char secondByte) {
  constexpr std::string_view kLetters = "aaaaaaaceeeeiiiidnooooo ouuuuy  ";
  // Capitals and small letters lie 32 apart and the table has 32 entries, so both cases share one:
  // 0x89 and 0xA9 (É and é) both give index 9, an "e". Signs without a plain letter are blanks,
  // which break the word.
  return kLetters[static_cast<unsigned char>(secondByte) % kLetters.size()];
}

char AsLetter(char sign, bool lookalikes) {
  constexpr std::string_view kSigns = "013457@$";
  constexpr std::string_view kLetters = "oieastas";
  if (sign >= 'a' && sign <= 'z') return sign;
  if (sign >= 'A' && sign <= 'Z') return static_cast<char>(sign - 'A' + 'a');
  const size_t at = kSigns.find(sign);
  return lookalikes && at != std::string_view::npos ? kLetters[at] : kBreak;
}

/// The runs of letters in a text.
std::vector<std::string> Words(std::string_view text, bool lookalikes) {
  std::vector<std::string> words(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const bool accented = text[i] == '\xC3' && i + 1 < text.size();
    const char letter = accented ? WithoutAccent(text[++i]) : AsLetter(text[i], lookalikes);
    if (letter == kBreak) {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  std::erase(words, "");
  return words;
}

/// Joins each run of single letters into a word.
std::vector<std::string> JoinSpeltWords(const std::vector<std::string>& words) {
  std::vector<std::string> spelt(1);
  for (const std::string& word : words) {
    if (word.size() == 1) {
      spelt.back() += word;
    } else {
      // A longer word ends the run and is itself left out, since Contains has checked it already:
      // "b a d day o k" gives "bad" and "ok".
      spelt.emplace_back();
    }
  }
  return spelt;
}

}  // namespace

ProfanityFilter::ProfanityFilter(int mask, const std::vector<std::string>& sources) : mask(mask) {
  for (const std::string& source : sources) {
    // A list that cannot be read makes value() throw, so no filter comes about without its words.
    std::istringstream list(
        engine::Files::Read(engine::Files::Asset("data/bad_words/" + source + ".txt")).value());
    for (std::string word; list >> word;) {
      if (word.starts_with('*')) {
        fragments.push_back(word.substr(1));
      } else {
        wholeWords.push_back(word);
      }
    }
  }
}

bool ProfanityFilter::Contains(std::string_view text) const {
  const auto anyBad = [this](const std::vector<std::string>& words) {
    return std::ranges::any_of(words, [this](const std::string& word) { return IsBad(word); });
  };
  const auto holdsBadWord = [&](bool lookalikes) {
    const auto words = Words(text, lookalikes);
    return anyBad(words) || ((mask & kSpacing) && anyBad(JoinSpeltWords(words)));
  };
  // Digits may be letters in disguise, or just follow a word.
  return holdsBadWord(false) || ((mask & kLookalikes) && holdsBadWord(true));
}

bool ProfanityFilter::IsBad(const std::string& word) const {
  return std::ranges::count(wholeWords, word) > 0 ||
         std::ranges::any_of(fragments,
                             [&](const std::string& bad) { return word.find(bad) != std::string::npos; });
}

}  // namespace platform
