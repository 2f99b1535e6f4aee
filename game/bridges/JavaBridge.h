// One Java helper class of the host, reached over JNI. Its init export keeps
// global references to the class and to the object handed over; calls look
// up a static void method by name and signature and call it, from any
// native thread. A missing class or method makes the call do nothing.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <variant>

namespace quillop {

// One argument of a static Java call: int, boolean or text.
using JavaArg = std::variant<int, bool, std::string>;

class JavaBridge {
 public:
  explicit JavaBridge(std::string logPrefix) : logPrefix_(std::move(logPrefix)) {}

  // For the class's init export: keeps the caller's class and `object`.
  void keep(JNIEnv* env, jobject caller, jobject object);
  void callStatic(const char* method, const char* signature, std::initializer_list<JavaArg> args);

 private:
  std::string logPrefix_;
  jclass class_ = nullptr;
  jobject object_ = nullptr;
  jmethodID lastMethod_ = nullptr;
};

}  // namespace quillop
