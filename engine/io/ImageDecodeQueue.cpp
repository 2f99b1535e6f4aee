#include "engine/io/ImageDecodeQueue.h"

#include <SDL_thread.h>

namespace engine {

ImageDecodeQueue::~ImageDecodeQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::future<DecodedImage> ImageDecodeQueue::add(std::string path, std::string name) {
  std::future<DecodedImage> result;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(path), std::move(name), {}});
    result = jobs_.back().result.get_future();
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
  return result;
}

void ImageDecodeQueue::run() {
  // SDL keeps an error message per thread; a thread SDL did not make must
  // hand it back itself, or every damaged picture leaks it.
  struct SdlThreadData {
    ~SdlThreadData() { SDL_TLSCleanup(); }
  } sdlThreadData;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.result.set_value(decodeImageFile(job.path, job.name));
    lock.lock();
  }
}

}  // namespace engine
