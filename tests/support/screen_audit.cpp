#include "support/screen_audit.h"

#include <set>

#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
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
  return faults;
}
