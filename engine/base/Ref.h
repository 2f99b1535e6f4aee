// Intrusive reference counting: parents own children, scenes own layers, and
// anything the engine is calling back into holds a reference for the call.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() const { ++refCount_; }
  void release() const {
    if (--refCount_ == 0) delete this;
  }
  int referenceCount() const { return refCount_; }

 private:
  mutable int refCount_ = 0;
};

// Owning pointer to a Ref-counted object. Factories return one; an object with
// no owner left is destroyed at once.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
  template <class U>
  RefPtr(RefPtr<U>&& o) noexcept : p_(o.detach()) {}
  ~RefPtr() { if (p_) p_->release(); }

  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_; }

  // Gives up ownership without releasing; used by converting moves.
  T* detach() { return std::exchange(p_, nullptr); }

 private:
  T* p_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
