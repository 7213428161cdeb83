/*
 * Picks the way to fetch a picture by how its address begins, and reports through `done` on each
 * path.
 */
#include "online/account/get_remote_texture.h"

#include "engine/platform/web.h"
#include "services/social_service.h"

namespace sf::GetRemoteTexture {
namespace {

// The size limit comes to 524288 bytes.
constexpr WebLimits kAvatarLimits{.seconds = 8, .bytes = 512 << 10};

}  // namespace

void Get(const std::string& address, std::function<void(Image)> done) {
  // The added slash keeps out an address that merely starts with the same letters, such as a
  // longer host name.
  if (address.starts_with(Social().PicturesAddress() + "/")) {
    Social().RequestPictureAt(address, [done](const Reply<Image>& reply) { done(reply.value); });
  } else if (address.starts_with("https://") || address.starts_with("http://")) {
    const auto decode = [address, done](const WebResponse& response) {
      done(response.error.empty() ? Image::FromBytes(address, response.body) : Image());
    };
    WebGet(address, decode, kAvatarLimits);
  } else {
    done({});
  }
}

}  // namespace sf::GetRemoteTexture
