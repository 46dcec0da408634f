/*
 * Makes random draws, converts integers to and from text, and answers questions about the device;
 * nothing is kept here between calls, and the draws use the generator passed in.
 */
#include "shell/foundations/z_helper.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/loading/values.h"
#include "engine/system/application.h"

namespace {

constexpr float kLargestPhoneInches = 6.5F;

}  // namespace

// Each number drawn leaves the pool, so none repeats. When more are asked for than the pool holds,
// at() throws on the emptied pool, and the numbers drawn so far are lost.
std::vector<int> ZHelper::RandomizeWithoutRepeat(int minNumber, int maxNumber, int outputCount,
                                                 engine::Random& random) {
  std::vector<int> pool(std::max(0, maxNumber - minNumber));
  std::iota(pool.begin(), pool.end(), minNumber);
  std::vector<int> drawn;
  for (int left = outputCount == 0 ? static_cast<int>(pool.size()) : outputCount; left > 0; --left) {
    const int index = random.Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool.at(index));
    pool.erase(pool.begin() + index);
  }
  return drawn;
}

int ZHelper::GetRandomWeightedIndex(const std::vector<int>& weights, engine::Random& random) {
  if (weights.empty()) return -1;
  // Wider than int, so that several large weights do not overflow the sum.
  long long sum = 0;
  for (const int weight : weights) sum += std::max(weight, 0);
  const float draw = random.Value();
  float total = 0;
  for (int index = 0; index < std::ssize(weights); ++index) {
    // Without this skip, a draw of exactly 0 would land on a leading weight of 0, and a negative
    // weight would lower the total.
    if (weights[index] <= 0) continue;
    total += static_cast<float>(weights[index]) / static_cast<float>(sum);
    // The first running total to reach the draw wins: weights 1, 0, 3 give totals 0.25 and 1, so a
    // draw of 0.5 picks index 2.
    if (draw <= total) return index;
  }
  return -1;
}

std::vector<int> ZHelper::ConverStringToIntList(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    numbers.push_back(engine::Parse<int>(engine::Trimmed(text.substr(0, end))));
  }
  try {
    // What follows the last separator, or the whole text when there is none.
    numbers.push_back(engine::Parse<int>(engine::Trimmed(text)));
  } catch (const std::invalid_argument&) {
    return numbers;
  }
  return numbers;
}

std::string ZHelper::ConvertIntListToString(const std::vector<int>& intList, std::string_view separator) {
  std::string text;
  for (const int number : intList) text.append(text.empty() ? "" : separator).append(std::to_string(number));
  return text;
}

std::string ZHelper::NumberToPosition(int number) {
  std::string digits = std::to_string(number);
  if (number < 0) return digits;
  // A tens digit of 1 overrides the last digit: 112 leaves 12, whose tens digit is 1, so it takes
  // "th", while 22 takes "nd".
  switch (number % 100 / 10 == 1 ? 0 : number % 10) {
    case 1:
      return digits + "st";
    case 2:
      return digits + "nd";
    case 3:
      return digits + "rd";
    default:
      return digits + "th";
  }
}

std::string ZHelper::GetLetterName(int letterIndex) {
  constexpr std::string_view kLetters = "BINGO";
  return letterIndex >= 0 && letterIndex < std::ssize(kLetters) ? std::string(1, kLetters[letterIndex]) : "-";
}

bool ZHelper::IsTablet() {
  // The screen's diagonal in inches: 1600 by 1200 pixels at 250 dpi is 2000 / 250 = 8, which
  // counts as a tablet.
  return engine::Length(engine::Application::ScreenPixels()) / engine::Application::Dpi() >
         kLargestPhoneInches;
}

void ZHelper::CopyToClipboard(const std::string& text) { engine::Application::SetClipboard(text); }
