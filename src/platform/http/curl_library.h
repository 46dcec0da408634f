#pragma once

#include <curl/curl.h>

#include "engine/system/shared_library.h"

namespace platform {

/// The network library's functions. The library and the many it depends on are opened on first use, which
/// a game on its embedded server may never come to, so they do not delay the game's start.
struct CurlLibrary {
  /// Any thread. Throws when the library cannot be used.
  static const CurlLibrary& Get();

  engine::SharedLibrary file{"libcurl.so.4", "libcurl.so"};
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_reset) easyReset = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_cleanup) urlCleanup = nullptr;
  decltype(&curl_url_set) urlSet = nullptr;
  decltype(&curl_url_get) urlGet = nullptr;
  decltype(&curl_free) free = nullptr;

 private:
  CurlLibrary();
};

}  // namespace platform
