// The image queue of a page without threads: each picture is decoded when
// it is asked for, so the game's code path stays the one it has elsewhere.
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecodeQueue.h"
#include "engine/io/ImageDecoding.h"

namespace engine {

DecodedImage decodeImageFile(const std::string& path, const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!FileUtils::readFileAtPath(path, bytes)) {
    DecodedImage unread;
    unread.error = "\"" + path + "\" could not be read";
    return unread;
  }
  return decodeImage(bytes, name);
}

ImageDecodeQueue::~ImageDecodeQueue() = default;

std::future<DecodedImage> ImageDecodeQueue::add(std::string path, std::string name) {
  std::promise<DecodedImage> decoded;
  decoded.set_value(decodeImageFile(path, name));
  return decoded.get_future();
}

}  // namespace engine
