// A picture file read and decoded in one call, wherever the decoding runs
// (the decode queue's thread, or in place where there are no threads).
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

}  // namespace engine
