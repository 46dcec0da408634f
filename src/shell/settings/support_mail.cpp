/*
 * Builds the draft's link from the player's message and the device facts below it. Subject and
 * body are escaped, so that line breaks or an "&" in the message do not cut the link's fields
 * short; the address goes in as given.
 */
#include "shell/settings/support_mail.h"

#include <fmt/core.h>

#include "platform/url/url_opener.h"

std::string MyEscapeURL(const std::string& url) { return platform::EscapeUrl(url); }

std::string SupportMail::Url(const std::string& supportAddress) const {
  const std::string body = fmt::format(
      "{}\n\n\n\n\n\n\n\n\nPlease, don't change the following text...\nUser ID: {}\nDevice: {}, {}\nOS: {}\n"
      "System Memory: {}\nApp Name: Plumvale\nApp Version: {}",
      message, userId, device.name, device.model, device.operatingSystem, device.memoryMegabytes, appVersion);
  return "mailto:" + supportAddress + "?subject=" + MyEscapeURL("Plumvale") + "&body=" + MyEscapeURL(body);
}
