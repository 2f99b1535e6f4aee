package com.tovalle.quillop;

/** Stands in for the host's share helper. */
public class ShareSDKHelp {
    public native void initJNI(Object handedOver);

    public static void showShare(String text, String imagePath) { CallLog.add("showShare(" + text + "," + imagePath + ")"); }
}
