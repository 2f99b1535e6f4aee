/*
 * Holds one JavaBridge for each Java helper, filled by the init export that the helper calls. A
 * bridge is made on first use, so either the export or a call may come first.
 */
#include "game/bridges/HostBridges.h"

#include <jni.h>

namespace quillop {

JavaBridge& adMobBridge() {
  static JavaBridge bridge("AdMobHelperEnv: ");
  return bridge;
}

JavaBridge& domobBridge() {
  static JavaBridge bridge("DomobHelpEnv: ");
  return bridge;
}

JavaBridge& shareBridge() {
  static JavaBridge bridge("ShareSDKHelpEnv: ");
  return bridge;
}

}  // namespace quillop

// Each Java helper calls its init export once when it starts.
extern "C" {

// JNI finds this export by its name, which spells out the Java package, class and method, so both
// sides must be renamed together.
JNIEXPORT void JNICALL Java_com_zevarudadu_AdMobHelper_initJNI(JNIEnv* env, jobject caller, jobject object) {
  quillop::adMobBridge().keep(env, caller, object);
}

JNIEXPORT void JNICALL Java_com_tovalle_quillop_DomobHelp_initJNI(JNIEnv* env, jobject caller, jobject object) {
  quillop::domobBridge().keep(env, caller, object);
}

JNIEXPORT void JNICALL Java_com_tovalle_quillop_ShareSDKHelp_initJNI(JNIEnv* env, jobject caller, jobject object) {
  quillop::shareBridge().keep(env, caller, object);
}

}  // extern "C"
