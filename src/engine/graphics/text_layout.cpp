/*
 * Finds the largest tried size at which a text fits its box, places each letter's baseline, and
 * answers where links lie. The constructor breaks the lines anew at each size, and Place then
 * fixes the pens, the bounds and the key that painting and link lookup rely on. Widths of letters
 * and lines are kept as multiples of the text size and are multiplied by it only when compared
 * with the box or placed.
 */
#include <algorithm>
#include <limits>

#include "engine/graphics/font.h"
#include "engine/graphics/text_block.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95F;
// Keeps a text that fills its box exactly from being shrunk by a rounding error.
constexpr float kTolerance = 0.5F;
constexpr float kSideBearing = 0.15F;
constexpr float kBoldWidening = 0.03F;

}  // namespace

TextBlock::TextBlock(RichText richText, const TextStyle& textStyle, Vec2 box)
    : text(std::move(richText)), style(textStyle), size(style.size) {
  constexpr float kNoLimit = std::numeric_limits<float>::max();
  const Vec2 limit(box.x > 0 ? box.x + kTolerance : kNoLimit, box.y > 0 ? box.y + kTolerance : kNoLimit);
  std::vector<Line> lines;
  // From 24 the sizes run 24, 22.8, 21.66 and so on, ending at the smallest size itself. The first
  // pass runs in any case, so there are lines to place even if nothing fits.
  for (;; size = std::max(style.smallestSize, size * kShrinkStep)) {
    const float outlines = 2 * style.outline * size / style.size;
    lines = BreakLines(style.wrap ? (limit.x - outlines) / size : kNoLimit);
    // BreakLines returns at least one line, which `max` needs. The first line counts as one size
    // high and each further one as a line height: two lines at 24 and 1.2 take 52.8.
    extent = size * Vec2(std::ranges::max(lines, {}, &Line::width).width,
                         1 + style.lineHeight * float(lines.size() - 1));
    overflows = !text.letters.empty() && (extent.x + outlines > limit.x || extent.y > limit.y);
    if (!overflows || size <= style.smallestSize) break;
  }
  Place(lines, box);
}

float TextBlock::StepAt(size_t index) const {
  const RichText::Letter& letter = text.letters[index];
  if (letter.character == U'\n') return 0;
  // A space stands in for the letter after the last, so that no kerning is looked up there.
  const char32_t next = index + 1 < text.letters.size() ? text.letters[index + 1].character : U' ';
  return style.font->Advance(letter.character) +
         (next > U' ' ? style.font->Kerning(letter.character, next) : 0) + style.tracking +
         (letter.bold ? kBoldWidening : 0);
}

std::vector<TextBlock::Line> TextBlock::BreakLines(float widthInSizes) const {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  std::optional<Line> upToSpace;
  while (line.end < text.letters.size()) {
    const char32_t character = text.letters[line.end].character;
    if (character == U' ') upToSpace = line;
    const float width = line.width + StepAt(line.end);
    // A word that is too wide but has no space before it runs on past the limit, and the
    // constructor then sees the overflow and shrinks the text.
    if (character == U'\n' || (upToSpace && width > widthInSizes)) {
      lines.push_back(character == U'\n' ? line : *upToSpace);
      // Leaves out the space or line feed and goes back to just after it. With steps of 1 and a
      // limit of 3.5, "ab cd" breaks at its fourth letter, the first line ends before the space,
      // and "c" is measured again.
      line = {lines.back().end + 1, lines.back().end + 1, 0};
      upToSpace.reset();
    } else {
      line = {line.first, line.end + 1, width};
    }
  }
  lines.push_back(line);
  return lines;
}

void TextBlock::Place(const std::vector<Line>& lines, Vec2 box) {
  const float shrink = size / style.size;
  const float outline = style.outline * shrink;
  const Vec2 corner = Vec2(outline, 0) + (box - extent - Vec2(2 * outline, 0)) * style.alignment;
  const float firstBaseline =
      corner.y + size * (1 + Font::kCapHeight) / 2;  // Capitals stand in the line's middle.
  float baseline = firstBaseline - size * style.lineHeight;
  // Spaces and line feeds at which a line broke belong to no line and keep this place.
  pens.assign(text.letters.size(), corner);
  for (const Line& line : lines) {
    baseline += size * style.lineHeight;
    // StepAt puts the tracking after each letter; half of it moved to the front centres the
    // letters in the line's width.
    float x = corner.x + (extent.x - line.width * size) * style.alignment.x + style.tracking * size / 2;
    for (size_t i = line.first; i < line.end; x += StepAt(i++) * size) pens[i] = {x, baseline};
  }
  const Vec2 start(corner.x - kSideBearing * size - outline, firstBaseline - Font::kAscent * size - outline);
  const Vec2 end(corner.x + extent.x + kSideBearing * size + outline,
                 baseline + Font::kDescent * size + outline + style.lip * shrink);
  bounds = {start, end - start};

  Hash hash;
  hash.Add(std::uint64_t{std::hash<Font*>()(style.font)});
  hash.Add(size).Add(style.size).Add(style.color).Add(style.gradient.value_or(style.color));
  hash.Add(style.outline).Add(style.outlineColor).Add(style.lip).Add(style.tracking).Add(style.lineHeight);
  // Line ends and horizontal alignment settle how the lines lie to one another. Vertical alignment
  // moves pens and bounds alike, so the picture does not depend on it.
  for (const Line& line : lines) hash.Add(std::uint64_t{line.end}).Add(style.alignment.x);
  for (const RichText::Letter& letter : text.letters) {
    hash.Add(int(letter.character) << 3 | int(letter.bold) << 2 | int(letter.struck) << 1 |
             int(letter.underlined));
    if (letter.color) hash.Add(*letter.color);
  }
  key = hash.value;
}

std::string TextBlock::LinkAt(Vec2 point) const {
  for (size_t i = 0; i < pens.size(); ++i) {
    // Reaches beyond the letter to be easier to hit: at size 20 it starts 5 left of the pen and 24
    // above the baseline, and ends 10 below it. Where cells overlap, the earlier letter wins.
    const Rect cell{pens[i] - Vec2(size / 4, size * 1.2F), Vec2(StepAt(i) + 0.5F, 1.7F) * size};
    if (text.letters[i].link >= 0 && cell.Contains(point)) return text.links[text.letters[i].link];
  }
  return {};
}

std::optional<Vec2> TextBlock::FirstLinkPlace() const {
  // Links are numbered from 0 in order of appearance, so this finds the first one.
  const auto letter = std::ranges::find(text.letters, 0, &RichText::Letter::link);
  if (letter == text.letters.end()) return std::nullopt;
  return pens[letter - text.letters.begin()] + Vec2(size, -size) / 3.0F;
}

}  // namespace engine
