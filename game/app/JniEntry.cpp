// The library's load hook: the host's Java VM loads us and hands itself over.
#include <jni.h>

#include "engine/jni/JavaVm.h"
#include "game/app/AppDelegate.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  engine::jni::setJavaVM(vm);
  return JNI_VERSION_1_4;
}

// The host's renderer calls this each time its GL surface is created.
extern "C" JNIEXPORT void JNICALL Java_com_tovalle_quillop_QuillopRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                                      jint height) {
  quillop::nativeRendererInit(width, height);
}
