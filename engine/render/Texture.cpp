#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, bool premultiplied)
    : width_(width), height_(height), pixels_(std::move(rgba)), premultiplied_(premultiplied) {}

RefPtr<Texture> Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                          bool premultiplied) {
  return makeRef<Texture>(width, height, std::move(rgba), premultiplied);
}

}  // namespace engine
