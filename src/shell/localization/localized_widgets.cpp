/*
 * Registers the two localization components and records a text's own font, which language 0 puts
 * back.
 */
#include "shell/localization/localized_widgets.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<TMProLocalization> kText("TMProLocalization");
const engine::Registration<ImageLocalization> kImage("ImageLocalization");

}  // namespace

void TMProLocalization::GetDefault() {
  if (!defaultFontAsset) defaultFontAsset = MyText().GetFont();
}
