// Reads and decodes image files one after another on a thread of its own, so
// the game thread can ask for pictures some steps before it shows them. The
// thread starts with the first file and stops when the queue is destroyed.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/DecodedImage.h"

namespace engine {

class ImageDecodeQueue {
 public:
  ImageDecodeQueue() = default;
  ~ImageDecodeQueue();
  ImageDecodeQueue(const ImageDecodeQueue&) = delete;
  ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

  // The file at `path` (an already resolved path), decoded as `name` says.
  std::future<DecodedImage> add(std::string path, std::string name);

 private:
  struct Job {
    std::string path, name;
    std::promise<DecodedImage> result;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

// The file's bytes decoded; an error naming the path when it cannot be read.
DecodedImage decodeImageFile(const std::string& path, const std::string& name);

}  // namespace engine
