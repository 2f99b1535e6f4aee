/*
 * Keeps global references to a Java class and object, and calls the class's static void methods by
 * name. Until keep has run, callStatic returns without calling anything.
 */
#include "game/bridges/JavaBridge.h"

#include <vector>

#include "game/bridges/JavaThreadEnv.h"

namespace quillop {

void JavaBridge::keep(JNIEnv* env, jobject caller, jobject object) {
  jclass cls = env->GetObjectClass(caller);
  if (class_) env->DeleteGlobalRef(class_);
  if (object_) env->DeleteGlobalRef(object_);
  // The local class reference ends with this native call; only a global one can serve later calls
  // and other threads.
  class_ = static_cast<jclass>(env->NewGlobalRef(cls));
  object_ = object ? env->NewGlobalRef(object) : nullptr;
  env->DeleteLocalRef(cls);
}

void JavaBridge::callStatic(const char* method, const char* signature, std::initializer_list<JavaArg> args) {
  JavaThreadEnv threadEnv(logPrefix_);
  JNIEnv* env = threadEnv.get();
  if (!env || !class_) return;
  lastMethod_ = env->GetStaticMethodID(class_, method, signature);
  if (!lastMethod_) {
    // A failed lookup leaves a Java exception pending, which must be cleared before further JNI
    // calls.
    env->ExceptionClear();
    return;
  }
  std::vector<jvalue> values;
  std::vector<jstring> strings;
  for (const JavaArg& arg : args) {
    jvalue v{};
    if (const int* i = std::get_if<int>(&arg)) {
      v.i = *i;
    } else if (const bool* b = std::get_if<bool>(&arg)) {
      v.z = *b ? JNI_TRUE : JNI_FALSE;
    } else {
      strings.push_back(env->NewStringUTF(std::get<std::string>(arg).c_str()));
      v.l = strings.back();
    }
    values.push_back(v);
  }
  env->CallStaticVoidMethodA(class_, lastMethod_, values.data());
  if (env->ExceptionCheck()) env->ExceptionClear();
  // A native thread may not return to Java for a long time, so its local strings are released here
  // rather than piling up.
  for (jstring s : strings) env->DeleteLocalRef(s);
}

}  // namespace quillop
