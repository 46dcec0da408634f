#include "player/cosmetics/photo_download.h"

#include <optional>

#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/http/http.h"

engine::Sequence DownloadPhoto(std::string url, engine::Callback<> onError,
                               engine::Callback<engine::Picture> onSuccess) {
  const engine::Object scope;
  std::optional<platform::Download> download;
  engine::Services::Get<platform::Http>().Get(
      url, {&scope, [&](const platform::Download& done) { download = done; }});
  while (!download) co_await engine::NextFrame();

  const auto photo = download->Ok() ? engine::Picture::Portrait(download->body) : engine::Picture();
  if (photo) {
    onSuccess(photo);
  } else {
    engine::Log::Info("Faild to fetch profile picture: " +
                      (download->Ok() ? "not a picture" : download->error));
    onError();
  }
}
