/*
 * Holds one process-wide JavaVM pointer, null until setJavaVM stores one.
 */
#include "engine/jni/JavaVm.h"

namespace engine::jni {
namespace {
JavaVM* g_vm = nullptr;
}

void setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* getJavaVM() { return g_vm; }

}  // namespace engine::jni
