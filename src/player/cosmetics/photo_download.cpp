/*
 * Waits for a download, turns its body into a portrait and calls exactly one of the two callbacks.
 */
#include "player/cosmetics/photo_download.h"

#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/http/http.h"
#include "shell/foundations/reply.h"

// The address is taken by value because the sequence goes on after the caller's own string may be
// gone.
engine::Sequence DownloadPhoto(std::string url, engine::Callback<> onError,
                               engine::Callback<engine::Picture> onSuccess) {
  Reply<platform::Download> download;
  engine::Services::Get<platform::Http>().Get(url, download);
  co_await download.Arrival();

  // A failed download and a body that is no picture both end as an empty picture, so one branch
  // handles both and only the log tells them apart.
  const auto photo = download->Ok() ? engine::Picture::Portrait(download->body) : engine::Picture();
  if (photo) {
    onSuccess(photo);
  } else {
    engine::Log::Info("Faild to fetch profile picture: " +
                      (download->Ok() ? "not a picture" : download->error));
    onError();
  }
}
