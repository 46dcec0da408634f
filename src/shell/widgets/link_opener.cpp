#include "engine/loading/registration.h"
#include "engine/system/config.h"
#include "engine/system/services.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "platform/url/url_opener.h"

namespace {

/// Opens the links in the text of its node. A link that starts with "/" is a page of the game's own site.
class LinkOpener final : public engine::Component, public ui::TouchHandler {
  bool TakesTaps() const override { return true; }
  void OnTap(const ui::Touch& touch) override { OnPointerClick(touch.position); }

  void OnPointerClick(engine::Vec2 point) const {
    const std::string link = Ref<ui::Text>(GetNode().Get<ui::Text>())->LinkAt(point);
    if (link.empty()) return;
    engine::Services::Get<platform::UrlOpener>().Open(
        link.starts_with('/') ? engine::Config::Text("/links/site") + link : link);
  }
};

const engine::Registration<LinkOpener> kRegistration("LinkOpener");

}  // namespace
