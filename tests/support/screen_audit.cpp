#include "support/screen_audit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <glm/common.hpp>
#include <iterator>
#include <map>
#include <set>
#include <span>

#include "bingo/tutorial/tutorial_hand.h"
#include "engine/graphics/painter.h"
#include "engine/menus/menu.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"
#include "shell/motion/point_to_point_motion.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kTolerance = 1;

/// What scrolls or is clipped is meant to pass the edge.
bool MayLeaveTheScreen(const engine::Node* node) {
  return node && (node->clips || node->Get<ui::ScrollView>() || MayLeaveTheScreen(node->Parent()));
}

/// A grid's hidden child, such as a template, has no size until it is shown.
bool AwaitsItsCell(const engine::Node* node) {
  return node->Parent() &&
         ((!node->ActiveSelf() && node->Parent()->Get<ui::Grid>()) || AwaitsItsCell(node->Parent()));
}

/// Less than this is all but invisible.
constexpr float kFaint = 0.05F;
/// Letters under this much cover are hard to read; under the opaque share they are not seen at all.
constexpr float kCovers = 0.5F;
constexpr float kOpaque = 0.98F;
/// A text is covered when this share of its letters is, and hidden when nearly all of them are.
constexpr float kMeaningful = 0.03F;
constexpr float kWhollyHidden = 0.97F;
/// A popup's backdrop darkens the screen behind it at least this much.
constexpr float kDimmed = 0.5F;

float Opacity(const ui::VisibleNode& item) {
  const auto* graphic = item.node->Get<ui::Graphic>();
  return item.alpha * (graphic ? graphic->GetColor().a : 1);
}

bool InsideATutorialHand(const engine::Node* node) {
  return node && (node->Get<TutorialHand>() || InsideATutorialHand(node->Parent()));
}

bool InsideAButton(const engine::Node* node) {
  return node && (node->Get<ui::Button>() || InsideAButton(node->Parent()));
}

const engine::Node* ButtonAround(const engine::Node* node) {
  return !node || node->Get<ui::Button>() ? node : ButtonAround(node->Parent());
}

bool Overlaps(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.size.x > kTolerance && both.size.y > kTolerance;
}

/// The header and the booster timer under it are read over every popup, the shop's above all.
bool ReadOverPopups(const engine::Node* node) {
  return node &&
         (node->Id() == "header" || node->Id() == "headerBoosterBar" || ReadOverPopups(node->Parent()));
}

Rect InkOnCanvas(const ui::VisibleNode& item, const ui::Text& text) {
  return item.transform.Bounds(text.Ink());
}

/// The opacity of a painted picture, one byte a pixel, kept for every size it was asked in.
class AlphaMaps {
 public:
  struct Map {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    float At(float u, float v) const {
      const int x = std::clamp(int(u * float(width)), 0, width - 1);
      const int y = std::clamp(int(v * float(height)), 0, height - 1);
      return float(alpha[size_t(y) * width + x]) / 255;
    }
  };

  static const Map& Of(const engine::Quad& quad) {
    static std::map<std::tuple<const void*, int, int, float, float, bool>, Map> maps;
    constexpr size_t kKept = 400;
    constexpr int kLargest = 1024;
    const int width = std::clamp(int(std::lround(std::abs(quad.size.x))), 1, kLargest);
    const int height = std::clamp(int(std::lround(std::abs(quad.size.y))), 1, kLargest);
    const auto key = std::tuple(static_cast<const void*>(quad.drawable.get()), width, height,
                                quad.style.borderUnit, quad.style.sector, quad.style.cover);
    if (auto found = maps.find(key); found != maps.end()) return found->second;
    if (maps.size() > kKept) maps.clear();
    const engine::Bitmap bitmap = quad.drawable->Paint(width, height, quad.style);
    Map map{bitmap.width, bitmap.height, std::vector<std::uint8_t>(size_t(bitmap.width) * bitmap.height)};
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = 0; x < bitmap.width; ++x)
        map.alpha[size_t(y) * bitmap.width + x] =
            bitmap.Row(y)[x * engine::Bitmap::kChannels + engine::Bitmap::kAlpha];
    return maps.emplace(key, std::move(map)).first->second;
  }
};

/// How opaque a quad is at a point of the canvas.
float QuadOpacity(const engine::Quad& quad, Vec2 point) {
  if (!quad.clip.Contains(point)) return 0;
  const Vec2 local = engine::Rotated(point - quad.centre, -quad.angle);
  const Vec2 half = glm::abs(quad.size) / 2.0F;
  if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) return 0;
  if (!quad.drawable || quad.drawable->opaque) return quad.color.a;
  float u = (local.x + half.x) / (2 * half.x);
  float v = (local.y + half.y) / (2 * half.y);
  if (quad.size.x < 0) u = 1 - u;
  if (quad.size.y < 0) v = 1 - v;
  const AlphaMaps::Map& map = AlphaMaps::Of(quad);
  if (map.width == 0 || map.height == 0) return 0;
  return quad.color.a * map.At(u, v);
}

/// What a node draws, as the canvas paints it.
std::vector<engine::Quad> QuadsOf(const ui::VisibleNode& item) {
  engine::Painter painter;
  for (const auto& component : item.node->Components()) {
    painter.transform = item.transform;
    painter.size = item.size;
    painter.alpha = item.alpha;
    painter.clip = item.clip;
    component->Draw(painter);
  }
  return painter.quads;
}

/// The part of a quad that is opaque enough to be seen, in the canvas.
Rect SeenPart(const engine::Quad& quad) {
  const Vec2 half = glm::abs(quad.size) / 2.0F;
  const Rect whole{quad.centre - half, half * 2.0F};
  if (!quad.drawable || quad.drawable->opaque || quad.angle != 0) return whole;
  const AlphaMaps::Map& map = AlphaMaps::Of(quad);
  int left = map.width, top = map.height, right = -1, bottom = -1;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (float(map.alpha[size_t(y) * map.width + x]) / 255 * quad.color.a < kCovers) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  Vec2 from = Vec2(float(left) / float(map.width), float(top) / float(map.height));
  Vec2 to = Vec2(float(right + 1) / float(map.width), float(bottom + 1) / float(map.height));
  if (quad.size.x < 0) std::tie(from.x, to.x) = std::pair(1 - to.x, 1 - from.x);
  if (quad.size.y < 0) std::tie(from.y, to.y) = std::pair(1 - to.y, 1 - from.y);
  return {whole.position + from * whole.size, (to - from) * whole.size};
}

bool IsADim(const ui::VisibleNode& item) {
  const Rect canvas{{}, engine::Application::CanvasSize()};
  const Rect bounds = item.Bounds();
  return item.node->Get<ui::Solid>() && Opacity(item) < kOpaque &&
         canvas.Intersection(bounds).size == canvas.size;
}

/// The nearest menu or popup around a node, or null.
const engine::Node* ScreenAround(const engine::Node* node) {
  return !node || node->Get<ui::Menu>() || node->Get<ui::Popup>() ? node : ScreenAround(node->Parent());
}

bool InTheHeader(const engine::Node* node) {
  return node && (node->Id() == "header" || InTheHeader(node->Parent()));
}

/// Whether a text lies behind a menu or popup that it is not part of, as the lobby behind a popup: that
/// screen's dim darkens the letters, or one of its panels cuts them off, and what lies there is no longer
/// meant to be read. The header stands beside every popup, so nothing of theirs may cover it; the booster
/// timer under it is held to being in sight over a dim.
bool BehindAnotherScreen(std::span<const ui::VisibleNode> later, const ui::VisibleNode& text,
                         const Rect& ink) {
  if (InTheHeader(text.node)) return false;
  return std::ranges::any_of(later, [&](const ui::VisibleNode& item) {
    // A sheet that takes the touches over the game, as the testers' one, lies over it as a popup does.
    const engine::Node* screen = item.node->blocksTouch ? item.node->Parent() : ScreenAround(item.node);
    if (!screen || text.node->IsInside(*screen) || InsideAButton(item.node)) return false;
    const bool solid = item.node->Get<ui::Solid>() != nullptr;
    if (!item.node->Get<ui::Image>() && !solid) return false;
    const bool dims = solid && Opacity(item) >= kDimmed && !ReadOverPopups(text.node);
    return (Opacity(item) >= kOpaque || dims) && Overlaps(item.Bounds().Intersection(item.clip), ink);
  });
}

/// The share of the letters that the later things cover well enough to spoil, and the share that panels hide
/// altogether, with the thing that covers the most.
struct Cover {
  float covered = 0, hidden = 0;
  const engine::Node* mostly = nullptr;
};

Cover CoverOf(const ui::VisibleNode& text, const Rect& ink, std::span<const ui::VisibleNode> later) {
  const engine::Node& textNode = *text.node;
  const std::vector<engine::Quad> letters = QuadsOf(text);
  struct Layer {
    const engine::Node* node;
    std::vector<engine::Quad> quads;
    bool panel;
  };
  std::vector<Layer> layers;
  for (const ui::VisibleNode& item : later) {
    // What a text holds, such as the icon of an amount, is laid out with its letters.
    if (textNode.IsInside(*item.node) || Opacity(item) < kFaint) continue;
    // A reward flying to its counter passes over anything for a moment, and the tutorial's hand points at
    // what it lies over.
    if (item.node->Get<PointToPointMotion>() || InsideATutorialHand(item.node)) continue;
    // A popup's dim darkens the whole screen evenly and cuts nothing; whether the text may be dimmed is
    // decided apart.
    if (IsADim(item)) continue;
    std::vector<engine::Quad> quads = QuadsOf(item);
    std::erase_if(quads, [&](const engine::Quad& quad) {
      const Vec2 half = glm::abs(quad.size) / 2.0F;
      const float reach = std::max(half.x, half.y) * 1.5F;
      const Rect around{quad.centre - Vec2(reach), Vec2(2 * reach)};
      return !Overlaps(around.Intersection(quad.clip), ink);
    });
    // A picture of a button is no panel, unless the text belongs to the same button.
    const engine::Node* button = ButtonAround(item.node);
    const bool panel = !item.node->Get<ui::Text>() && (!button || textNode.IsInside(*button));
    if (!quads.empty()) layers.push_back({item.node, std::move(quads), panel});
  }
  Cover cover;
  if (layers.empty()) return cover;
  // One sample a canvas unit, or fewer for a large text.
  constexpr int kMostSamples = 96;
  const int columns = std::clamp(int(ink.size.x), 1, kMostSamples);
  const int rows = std::clamp(int(ink.size.y), 1, kMostSamples);
  std::vector<int> coveredBy(layers.size());
  int covered = 0, hidden = 0, samples = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 point = ink.position + (Vec2(column, row) + 0.5F) / Vec2(columns, rows) * ink.size;
      // Only the letters count, not the space between them.
      if (std::ranges::none_of(letters,
                               [&](const auto& quad) { return QuadOpacity(quad, point) >= kCovers; }))
        continue;
      ++samples;
      float seen = 1, seenPastPanels = 1;
      for (size_t i = 0; i < layers.size(); ++i) {
        float clear = 1;
        for (const engine::Quad& quad : layers[i].quads) clear *= 1 - QuadOpacity(quad, point);
        if (1 - clear >= kCovers) ++coveredBy[i];
        seen *= clear;
        if (layers[i].panel) seenPastPanels *= clear;
      }
      covered += 1 - seen >= kCovers;
      hidden += 1 - seenPastPanels >= kOpaque;
    }
  }
  if (samples == 0) return cover;
  cover.covered = float(covered) / float(samples);
  cover.hidden = float(hidden) / float(samples);
  cover.mostly = layers[size_t(std::ranges::max_element(coveredBy) - coveredBy.begin())].node;
  return cover;
}

/// Texts covered by anything drawn after them: a picture, a panel, a button or another text. A text that
/// opaque panels hide altogether is not seen at all, as the screen behind a menu; the header is read over
/// every popup, so nothing may cover it.
void FindCoveredTexts(const engine::Node& screen, std::vector<std::string>& faults) {
  const std::vector<ui::VisibleNode>& visible = ui::Canvas::Visible();
  for (auto text = visible.begin(); text != visible.end(); ++text) {
    const auto* label = text->node->Get<ui::Text>();
    if (!label || Opacity(*text) < kFaint) continue;
    // A part that the audit shows out of its flow, such as a hint, answers for its own texts alone: what it
    // lies over here is not where the game shows it.
    if (!text->node->IsInside(screen) && !screen.Get<ui::Menu>() && !screen.Get<ui::Popup>() &&
        screen.Parent())
      continue;
    const Rect ink = InkOnCanvas(*text, *label).Intersection(text->clip);
    if (ink.size.x < 2 || ink.size.y < 2) continue;
    const std::span later(std::next(text), visible.end());
    if (BehindAnotherScreen(later, *text, ink)) continue;
    const Cover cover = CoverOf(*text, ink, later);
    if (cover.covered < kMeaningful) continue;
    if (cover.hidden >= kWhollyHidden && !ReadOverPopups(text->node)) continue;
    faults.push_back("covers the text \"" + label->GetText() + "\" in " + text->node->Path() + ": " +
                     cover.mostly->Path());
  }
}

/// Texts and buttons that the window's edge cuts: what is only partly on the canvas.
void FindCutByTheEdge(const engine::Node& screen, std::vector<std::string>& faults) {
  const Rect canvas{Vec2(-kTolerance), engine::Application::CanvasSize() + 2 * kTolerance};
  const auto cut = [&](const Rect& seen) {
    return !seen.Empty() && Overlaps(seen, canvas) &&
           (!canvas.Contains(seen.position) || !canvas.Contains(seen.End()));
  };
  const std::vector<ui::VisibleNode>& visible = ui::Canvas::Visible();
  for (const ui::VisibleNode& item : visible) {
    if (!item.node->IsInside(screen) || MayLeaveTheScreen(item.node)) continue;
    if (const auto* label = item.node->Get<ui::Text>(); label && Opacity(item) >= kFaint) {
      if (cut(InkOnCanvas(item, *label)))
        faults.push_back("cut by the window's edge \"" + label->GetText() + "\" in " + item.node->Path());
    }
    // A button wholly or partly off the screen is told of apart.
    if (!item.node->Get<ui::Button>() || !canvas.Contains(item.Bounds().position) ||
        !canvas.Contains(item.Bounds().End()))
      continue;
    // The button with what it holds, by the part of each picture that can be seen.
    Rect seen;
    for (const ui::VisibleNode& part : visible) {
      if (!part.node->IsInside(*item.node)) continue;
      for (const engine::Quad& quad : QuadsOf(part)) {
        const Rect piece = SeenPart(quad);
        if (piece.Empty()) continue;
        if (seen.Empty()) {
          seen = piece;
        } else {
          const Vec2 from = glm::min(seen.position, piece.position);
          seen = {from, glm::max(seen.End(), piece.End()) - from};
        }
      }
    }
    if (cut(seen)) faults.push_back("cut by the window's edge " + item.node->Path());
  }
}

/// Buttons of one screen whose pictures touch or overlap, such as a medal over a room's button: each should
/// stand clear of the other. The pages of a scrolling list may meet each other as they pass.
void FindButtonsOverButtons(const engine::Node& screen, std::vector<std::string>& faults) {
  struct Drawn {
    const engine::Node* node;
    std::vector<engine::Quad> quads;
    Rect seen;
  };
  const std::vector<ui::VisibleNode>& visible = ui::Canvas::Visible();
  std::vector<Drawn> buttons;
  for (const ui::VisibleNode& item : visible) {
    if (!item.node->Get<ui::Button>() || Opacity(item) < kFaint) continue;
    Drawn drawn{item.node, {}, {}};
    for (const ui::VisibleNode& part : visible) {
      if (!part.node->IsInside(*item.node) || Opacity(part) < kFaint) continue;
      // A button inside another one is drawn as its own.
      if (part.node != item.node && ButtonAround(part.node) != item.node) continue;
      for (engine::Quad& quad : QuadsOf(part)) {
        const Rect piece = SeenPart(quad).Intersection(quad.clip);
        if (piece.Empty()) continue;
        if (drawn.seen.Empty()) {
          drawn.seen = piece;
        } else {
          const Vec2 from = glm::min(drawn.seen.position, piece.position);
          drawn.seen = {from, glm::max(drawn.seen.End(), piece.End()) - from};
        }
        drawn.quads.push_back(std::move(quad));
      }
    }
    if (!drawn.seen.Empty()) buttons.push_back(std::move(drawn));
  }
  const auto opaque = [](const Drawn& drawn, Vec2 point) {
    return std::ranges::any_of(drawn.quads,
                               [&](const auto& quad) { return QuadOpacity(quad, point) >= kCovers; });
  };
  // Outlines that meet over this many canvas units touch.
  constexpr int kTouching = 4;
  for (size_t later = 0; later < buttons.size(); ++later) {
    const Drawn& top = buttons[later];
    if (!top.node->IsInside(screen)) continue;
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const Drawn& under = buttons[earlier];
      if (top.node->IsInside(*under.node) || under.node->IsInside(*top.node) ||
          ScreenAround(top.node) != ScreenAround(under.node) || !Overlaps(top.seen, under.seen) ||
          (MayLeaveTheScreen(top.node) && MayLeaveTheScreen(under.node)))
        continue;
      const Rect both = top.seen.Intersection(under.seen);
      int touching = 0;
      for (float y = both.position.y + 0.5F; y < both.End().y; ++y)
        for (float x = both.position.x + 0.5F; x < both.End().x; ++x)
          touching += opaque(top, {x, y}) && opaque(under, {x, y});
      if (touching >= kTouching)
        faults.push_back("touches the button " + under.node->Path() + ": " + top.node->Path());
    }
  }
}

/// The words of a text in lower case; letters beyond ASCII count as letters. A word of digits or underscores
/// is a name or a figure, such as "Player_5666" or "23h", and so is one of fewer than three letters.
std::vector<std::string> Words(std::string_view text) {
  constexpr size_t kShortest = 3;
  std::vector<std::string> words;
  std::string word;
  bool named = false;
  for (const char c : std::string(text) + " ") {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte) || byte >= 0x80) {
      word += char(std::tolower(byte));
    } else if (std::isdigit(byte) || c == '_') {
      named = true;
    } else {
      if (!named && word.size() >= kShortest) words.push_back(word);
      word.clear();
      named = false;
    }
  }
  return words;
}

/// Capitalised words in the attributes of the scene files, such as the kinds of a quest or a reward, which
/// code may put into a text as they stand.
void AddSceneWords(std::set<std::string>& words) {
  const std::filesystem::path scenes = engine::Files::Asset("scenes");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
    if (entry.path().extension() != ".xml") continue;
    const std::string xml = engine::Files::Read(entry.path().string()).value_or("");
    for (size_t quote = xml.find('"'); quote != std::string::npos; quote = xml.find('"', quote + 1)) {
      const size_t end = xml.find('"', quote + 1);
      if (end == std::string::npos) break;
      const std::string_view value(xml.data() + quote + 1, end - quote - 1);
      if (!value.empty() && std::isupper(static_cast<unsigned char>(value.front())))
        for (std::string& word : Words(value)) words.insert(std::move(word));
      quote = end;
    }
  }
}

/// Words of the game's English texts that no text of the chosen language uses: a text showing one was left in
/// English, whole or in part.
std::set<std::string> EnglishOnlyWords() {
  const LocalizationManager& localization = *LocalizationManager::Instance;
  const int language = localization.SelectedLanguageIndex();
  std::set<std::string> english, chosen;
  for (const auto& entry : localization.TextTranslationsWrap().textTranslations) {
    for (std::string& word : Words(entry.Key)) english.insert(std::move(word));
    if (size_t(language - 1) < entry.Translations.size())
      for (std::string& word : Words(entry.Translations[size_t(language - 1)]))
        chosen.insert(std::move(word));
  }
  AddSceneWords(english);
  // Each language is named in its own tongue.
  for (const auto& each : localization.Languages())
    for (const std::string& word : Words(each.LanguageName)) chosen.insert(word);
  std::set<std::string> only;
  std::ranges::set_difference(english, chosen, std::inserter(only, only.end()));
  return only;
}

void FindOtherLanguages(const engine::Node& screen, std::vector<std::string>& faults) {
  if (LocalizationManager::Instance->SelectedLanguageIndex() == 0) return;
  static std::map<int, std::set<std::string>> englishOnlyIn;
  const int language = LocalizationManager::Instance->SelectedLanguageIndex();
  if (!englishOnlyIn.contains(language)) englishOnlyIn[language] = EnglishOnlyWords();
  const std::set<std::string>& englishOnly = englishOnlyIn[language];
  for (const ui::VisibleNode& item : ui::Canvas::Visible()) {
    const auto* label = item.node->Get<ui::Text>();
    // The testers' tools name the game's own counters, in the words the testers read in every language.
    if (!label || !item.node->IsInside(screen) || item.node->Path().starts_with("tools/")) continue;
    for (const std::string& word : Words(label->ShownText())) {
      if (!englishOnly.contains(word)) continue;
      faults.push_back("not in the chosen language (\"" + word + "\") \"" + label->GetText() + "\" in " +
                       item.node->Path());
      break;
    }
  }
}

}  // namespace

std::vector<std::string> AuditScreen(const engine::Node& screen) {
  std::set<std::string> translated;
  for (const auto& entry : LocalizationManager::Instance->TextTranslationsWrap().textTranslations)
    translated.insert(entry.Key);

  std::vector<std::string> faults;
  for (const auto& text : screen.GetAllInChildren<ui::Text>()) {
    const std::string where = " \"" + text->GetText() + "\" in " + text->GetNode().Path();
    if (!text->Label().empty() && !translated.contains(text->Label()))
      faults.push_back("untranslated" + where);
    if (!AwaitsItsCell(&text->GetNode()) && text->Overflows()) faults.push_back("outside its box" + where);
  }
  const Rect canvas{Vec2(-kTolerance), engine::Application::CanvasSize() + 2 * kTolerance};
  for (const ui::VisibleNode& item : ui::Canvas::Visible()) {
    if (!item.node->Get<ui::Button>() || !item.node->IsInside(screen) || MayLeaveTheScreen(item.node))
      continue;
    if (!canvas.Contains(item.Bounds().position) || !canvas.Contains(item.Bounds().End())) {
      faults.push_back("off the screen " + item.node->Path());
    }
  }
  FindCutByTheEdge(screen, faults);
  FindCoveredTexts(screen, faults);
  FindButtonsOverButtons(screen, faults);
  FindOtherLanguages(screen, faults);
  return faults;
}
