/*
 * Lays out a text and keeps the result, so that drawing, measuring and link lookups share one
 * TextBlock. The value is shown when there is one and the label otherwise; whoever translates
 * hears OnLabelAwake and answers with SetTranslation. Setters that change the look drop the cached
 * block, and the next Block call builds it again for the box it is given.
 */
#include "engine/ui/text.h"

#include "engine/graphics/font.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text_block.h"
#include "engine/loading/registration.h"

namespace ui {
namespace {

using engine::Vec2;

const engine::Registration<Text> kRegistration("Text");

// Moving a node changes its size by rounding errors, which are no reason for a new layout.
constexpr float kBoxTolerance = 0.01F;

}  // namespace

void Text::Awake() {
  if (!label->empty()) OnLabelAwake.Raise(*this);
}

void Text::SetText(std::string text) {
  SetTranslation(std::move(text));
  label->clear();
}

void Text::SetLabel(const std::string& text) {
  // The raw label is shown until a translation comes, and it is stored before the event so that
  // subscribers can read it.
  SetTranslation(text);
  label = text;
  OnLabelAwake.Raise(*this);
}

void Text::SetTranslation(std::string text) {
  if (!Change(value, std::optional(std::move(text)))) return;
  block.reset();
  naturalSize.reset();
}

void Text::SetFont(const std::string& file) {
  if (!Change(font, file)) return;
  block.reset();
  naturalSize.reset();
}

void Text::SetPlain(bool isPlain) {
  if (Change(plain, isPlain)) block.reset();
}

void Text::OverrideOutlineColor(std::optional<engine::Color> color) {
  outlineOverride = color;
  block.reset();
  Node::NoteChange();
}

std::string Text::ShownText() const { return engine::RichText(GetText(), plain).WithoutTags(); }

std::shared_ptr<const engine::TextBlock> Text::Layout(Vec2 box) const {
  // The smallest size is held to fontSize: a text of size 12 with the default minSize of 15 gets
  // 12.
  const engine::TextStyle style{fontSize,
                                std::min<float>(minSize, fontSize),
                                GetColor().WithAlpha(1),
                                gradient,
                                outline,
                                outlineOverride.value_or(outlineColor),
                                lip,
                                tracking,
                                lineHeight,
                                align->share,
                                wrap,
                                &engine::Font::Named(font)};
  return std::make_shared<engine::TextBlock>(engine::RichText(GetText(), plain), style, box);
}

// The reference is to the cache itself, so a later call with another box replaces what it points
// to.
const std::shared_ptr<const engine::TextBlock>& Text::Block(Vec2 box) const {
  // Alpha is left out of the comparison and applied in Draw, so a fade does not lay the text out
  // again each frame.
  const engine::Color color = GetColor().WithAlpha(1);
  if (!block || engine::Length(box - blockBox) > kBoxTolerance || color != blockColor) {
    block = Layout(blockBox = box);
    blockColor = color;
  }
  return block;
}

bool Text::Overflows() const { return Block(GetNode().Size())->Overflows(); }

engine::Rect Text::Ink() const {
  return GetText().empty() ? engine::Rect{} : Block(GetNode().Size())->Bounds();
}

std::string Text::LinkAt(Vec2 point) const {
  return Block(GetNode().Size())->LinkAt(GetNode().WorldTransform().Invert(point));
}

std::optional<Vec2> Text::FirstLinkPlace() const {
  const std::optional<Vec2> place = Block(GetNode().Size())->FirstLinkPlace();
  return place ? std::optional(GetNode().WorldTransform().Apply(*place)) : std::nullopt;
}

void Text::Draw(engine::Painter& painter) const {
  if (GetText().empty()) return;
  const auto& laidOut = Block(painter.size);
  painter.Draw(laidOut, laidOut->Bounds(), engine::Color().WithAlpha(GetColor().a));
}

Vec2 Text::NaturalSize() const {
  // An empty box sets no limit. The outline widens the text on both sides: an outline of 2 adds 4.
  if (!naturalSize) naturalSize = Layout({})->Extent() + Vec2(2 * outline, 0);
  return *naturalSize;
}

}  // namespace ui
