// The library's load hook: the host's Java VM loads us and hands itself over.
#include <jni.h>

#include "engine/jni/JavaVm.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  engine::jni::setJavaVM(vm);
  return JNI_VERSION_1_4;
}
