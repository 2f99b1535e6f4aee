// The image queue of a page without threads: each picture is decoded when
// it is asked for, so the game's code path stays the one it has elsewhere.
#include "engine/io/ImageDecodeQueue.h"

namespace engine {

ImageDecodeQueue::~ImageDecodeQueue() = default;

std::future<DecodedImage> ImageDecodeQueue::add(std::string path, std::string name) {
  std::promise<DecodedImage> decoded;
  decoded.set_value(decodeImageFile(path, name));
  return decoded.get_future();
}

}  // namespace engine
