// The Java VM the library runs inside, when it runs inside one (the Android
// host, or a test JVM). Kept from the library's load hook; null on the desktop.
#pragma once

#include <jni.h>

namespace engine::jni {

void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

}  // namespace engine::jni
