/*
 * Opens the network library and looks up its functions by name, so that other code calls it
 * through these members. The one shared instance is made by the first call of Get.
 */
#include "platform/http/curl_library.h"

#include <stdexcept>

namespace platform {

CurlLibrary::CurlLibrary() {
  file.Bind(easyInit, "curl_easy_init");
  file.Bind(easyCleanup, "curl_easy_cleanup");
  file.Bind(easyReset, "curl_easy_reset");
  file.Bind(easySetopt, "curl_easy_setopt");
  file.Bind(easyPerform, "curl_easy_perform");
  file.Bind(easyGetinfo, "curl_easy_getinfo");
  file.Bind(easyStrerror, "curl_easy_strerror");
  file.Bind(slistAppend, "curl_slist_append");
  file.Bind(slistFreeAll, "curl_slist_free_all");
  file.Bind(url, "curl_url");
  file.Bind(urlCleanup, "curl_url_cleanup");
  file.Bind(urlSet, "curl_url_set");
  file.Bind(urlGet, "curl_url_get");
  file.Bind(free, "curl_free");
}

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary opened;
  // An opening that failed is kept too, so every later call throws again instead of trying anew.
  if (!opened.file.Usable())
    throw std::runtime_error("the network library cannot be used: " + opened.file.Error());
  return opened;
}

}  // namespace platform
