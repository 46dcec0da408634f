/*
 * Checks which addresses are handed on to the system and how a support mail's address is built.
 * The opener gets a stand-by function that only notes being called.
 */
#include "platform/url/url_opener.h"

#include <gtest/gtest.h>

#include "shell/settings/support_mail.h"

namespace {

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
  // A good scheme is not enough: the last address is refused for its space, after which an option
  // could follow.
  const std::pair<const char*, bool> cases[] = {{"https://a.example/x?y=1", true},
                                                {"http://a.example", true},
                                                {"mailto:a@b.example", true},
                                                {"file:///etc/passwd", false},
                                                {"--help", false},
                                                {"javascript:x", false},
                                                {"", false},
                                                {"https://a.example/ --flag", false}};
  for (const auto& [url, expected] : cases) {
    bool opened = false;
    platform::UrlOpener([&](const std::string&) { return opened = true; }).Open(url);
    EXPECT_EQ(opened, expected) << url;
  }
}

TEST(SupportMail, TheMessageCannotAddMailFields) {
  // The & must arrive as %26, or "cc=x" would become a field of its own; é is encoded as its two
  // UTF-8 bytes.
  const SupportMail mail{"a b+é&cc=x", "ID7", {"pc", "x86", "Linux 6", 2048}, "1.0"};
  EXPECT_EQ(
      mail.Url("help@a.example"),
      "mailto:help@a.example?subject=Plumvale&body=a%20b%2B%C3%A9%26cc%3Dx%0A%0A%0A%0A%0A%0A%0A%0A%0A"
      "Please%2C%20don%27t%20change%20the%20following%20text...%0AUser%20ID%3A%20ID7%0ADevice%3A%20pc%2C%"
      "20x86"
      "%0AOS%3A%20Linux%206%0ASystem%20Memory%3A%202048%0AApp%20Name%3A%20Plumvale%0AApp%20Version%3A%201.0");
}

}  // namespace
