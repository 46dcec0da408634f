#pragma once

#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "meta/inbox/inbox_data.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One row of the inbox: the envelope, the title, the gift's icons and the time left.
class InboxItem final : public engine::Component {
 public:
  engine::Event<InboxItem&, const InboxData&> Click;

  void Initialize(const InboxData& data);
  /// Shows the message's read state and its gift's icons again.
  void UpdateVisual();
  const InboxData& Data() const { return _data; }
  void SetData(const InboxData& data) { _data = data; }

  std::string Title() const;
  void SetTitle(const std::string& title);
  std::string Expires() const;
  void SetExpires(const std::string& expires);

  /// The time left as the row shows it.
  static std::string GetExpires(int times) { return ExpiryText(times); }

 private:
  void Awake() override;
  void AddIcon(const engine::Picture& picture);
  void AddItems(const std::vector<std::string>& items);

  Field<ui::Text> _headerText{this, "rowTitleTXT"};
  Field<ui::Image> _iconTemplate{this, "rowRewardIconIMG"};
  Field<Node> _rewardsContainer{this, "rowRewards"};
  Field<ui::Text> _expiresText{this, "rowExpiresTXT"};
  Field<Node> _dark{this, "rowDarkIMG"};
  Field<Node> _icon{this, "rowEnvelopeIMG"};
  Field<Node> _iconRead{this, "rowEnvelopeReadIMG"};
  Field<ui::Button> _button{this, "rowBTN"};
  InboxData _data;
  std::vector<Ref<Node>> _items;
};
