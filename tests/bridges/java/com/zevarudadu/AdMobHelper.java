package com.zevarudadu;

import com.tovalle.quillop.CallLog;

/** Stands in for the host's banner helper and records every call. */
public class AdMobHelper {
    public native void initJNI(Object handedOver);

    public static void nativeInit(int adSize, String publisherId) { CallLog.add("nativeInit(" + adSize + "," + publisherId + ")"); }
    public static void nativeLoadAd() { CallLog.add("nativeLoadAd"); }
    public static void nativeSetVisible(boolean visible) { CallLog.add("nativeSetVisible(" + visible + ")"); }
    public static void nativeSetAlignment(int h, int v) { CallLog.add("nativeSetAlignment(" + h + "," + v + ")"); }
    public static void nativeSetParent(int parent) { CallLog.add(parent == 0 ? "nativeSetParent(0)" : "nativeSetParent(some)"); }
    public static void nativeUseLocation(int use) { CallLog.add("nativeUseLocation(" + use + ")"); }
    public static void nativeDelete() { CallLog.add("nativeDelete"); }
    public static void createInterAD(String publisherId) { CallLog.add("createInterAD(" + publisherId + ")"); }
    public static void showInterAD() { CallLog.add("showInterAD"); }
}
