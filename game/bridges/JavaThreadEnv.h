// A JNI environment for the calling thread for as long as this object lives:
// the thread's own when it is attached to the VM, else the thread is attached
// now and detached again at the end.
#pragma once

#include <jni.h>

#include <string>

namespace quillop {

class JavaThreadEnv {
 public:
  // `logPrefix` starts the log lines of the attach path ("AdMobHelperEnv: ").
  explicit JavaThreadEnv(const std::string& logPrefix);
  ~JavaThreadEnv();
  JavaThreadEnv(const JavaThreadEnv&) = delete;
  JavaThreadEnv& operator=(const JavaThreadEnv&) = delete;

  // Null when there is no VM or the thread could not be attached.
  JNIEnv* get() const { return env_; }

 private:
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

}  // namespace quillop
