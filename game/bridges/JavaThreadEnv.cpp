/*
 * Takes the JNIEnv of an attached thread or attaches the thread itself; attached_ is set only in
 * the second case, so the destructor never detaches a thread that was attached before this object
 * came.
 */
#include "game/bridges/JavaThreadEnv.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaVm.h"

namespace quillop {

JavaThreadEnv::JavaThreadEnv(const std::string& logPrefix) : vm_(engine::jni::getJavaVM()) {
  if (!vm_) return;
  void* env = nullptr;
  if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
    env_ = static_cast<JNIEnv*>(env);
    return;
  }
  engine::log("%sJavaVM::GetEnv failed, assuming native thread", logPrefix.c_str());
  if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) {
    engine::log("%sfailed to attach current thread", logPrefix.c_str());
    return;
  }
  env_ = static_cast<JNIEnv*>(env);
  attached_ = true;
}

JavaThreadEnv::~JavaThreadEnv() {
  if (attached_) vm_->DetachCurrentThread();
}

}  // namespace quillop
