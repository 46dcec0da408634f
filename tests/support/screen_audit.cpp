#include "support/screen_audit.h"

#include <algorithm>
#include <set>
#include <span>

#include "engine/menus/menu.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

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
constexpr float kOpaque = 0.99F;

float Opacity(const ui::VisibleNode& item) {
  const auto* graphic = item.node->Get<ui::Graphic>();
  return item.alpha * (graphic ? graphic->GetColor().a : 1);
}

engine::Rect Seen(const ui::VisibleNode& item) { return item.Bounds().Intersection(item.clip); }

bool InsideAButton(const engine::Node* node) {
  return node && (node->Get<ui::Button>() || InsideAButton(node->Parent()));
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersection(b);
  return both.size.x > kTolerance && both.size.y > kTolerance;
}

/// A popup's backdrop darkens the screen behind it at least this much.
constexpr float kDimmed = 0.5F;

/// The header and the booster timer under it are read over every popup, the shop's above all.
bool ReadOverPopups(const engine::Node* node) {
  return node &&
         (node->Id() == "header" || node->Id() == "headerBoosterBar" || ReadOverPopups(node->Parent()));
}

/// A panel drawn later over some of these letters, as a popup covers the screen behind it, or the dim
/// backdrop of the screen being checked: what lies there is no longer meant to be read.
bool BehindAPanel(std::span<const ui::VisibleNode> later, const ui::VisibleNode& text,
                  const engine::Rect& ink, const engine::Node& screen) {
  const bool dimmable = !ReadOverPopups(text.node);
  return std::ranges::any_of(later, [&](const ui::VisibleNode& item) {
    const bool solid = item.node->Get<ui::Solid>() != nullptr;
    if (!item.node->Get<ui::Image>() && !solid) return false;
    const bool dims = dimmable && solid && item.node->IsInside(screen) && Opacity(item) >= kDimmed;
    return (Opacity(item) >= kOpaque || dims) && !InsideAButton(item.node) &&
           !text.node->IsInside(*item.node) && Overlaps(Seen(item), ink);
  });
}

/// Buttons of a menu or popup drawn over the letters of a text around it, such as the header's. What a
/// panel or the dim of the screen covers lies behind it, and what scrolls may pass under anything.
void FindCoveredTexts(const engine::Node& screen, std::vector<std::string>& faults) {
  if (!screen.Get<ui::Menu>() && !screen.Get<ui::Popup>()) return;
  const std::vector<ui::VisibleNode>& visible = ui::Canvas::Visible();
  for (auto text = visible.begin(); text != visible.end(); ++text) {
    const auto* label = text->node->Get<ui::Text>();
    if (!label || text->node->IsInside(screen) || MayLeaveTheScreen(text->node) || Opacity(*text) < kFaint)
      continue;
    const engine::Rect ink = text->transform.Bounds(label->Ink()).Intersection(text->clip);
    if (ink.Empty()) continue;
    const std::span later(std::next(text), visible.end());
    if (BehindAPanel(later, *text, ink, screen)) continue;
    for (const ui::VisibleNode& item : later) {
      const auto* button = item.node->Get<ui::Button>();
      if (!button || !button->GetPicture() || !item.node->IsInside(screen) || Opacity(item) < kFaint)
        continue;
      if (Overlaps(Seen(item), ink)) {
        faults.push_back("covers the text \"" + label->GetText() + "\" in " + text->node->Path() + ": " +
                         item.node->Path());
      }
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
  const engine::Rect canvas{engine::Vec2(-kTolerance), engine::Application::CanvasSize() + 2 * kTolerance};
  for (const ui::VisibleNode& item : ui::Canvas::Visible()) {
    if (!item.node->Get<ui::Button>() || !item.node->IsInside(screen) || MayLeaveTheScreen(item.node))
      continue;
    if (!canvas.Contains(item.Bounds().position) || !canvas.Contains(item.Bounds().End())) {
      faults.push_back("off the screen " + item.node->Path());
    }
  }
  FindCoveredTexts(screen, faults);
  return faults;
}
