/*
 * Gives the tag enums their text. Each template argument is the last enumerator of its enum, so a
 * value appended there calls for a second look here, and renaming an enumerator changes what the
 * services are sent.
 */
#include "shell/analytics/analytics_tags.h"

#include "engine/system/enum_name.h"

std::string ToString(GA_DesignEventType value) { return EnumName<GA_DesignEventType::dailyReward>(value); }

std::string ToString(GA_DesignEventAction value) { return EnumName<GA_DesignEventAction::selected>(value); }

std::string ToString(GA_ResourceEventItemType value) {
  return EnumName<GA_ResourceEventItemType::shopBooster>(value);
}

std::string ToString(GA_BusinessEventItemType value) {
  return EnumName<GA_BusinessEventItemType::shopBooster>(value);
}

std::string ToString(GA_CartType value) { return EnumName<GA_CartType::offerPopup>(value); }

std::string ToString(GA_CustomDimensions value) { return EnumName<GA_CustomDimensions::paying_whale>(value); }
