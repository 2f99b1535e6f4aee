package com.tovalle.quillop;

/** Stands in for the second ad network's helper; it lacks showInterAD on purpose. */
public class DomobHelp {
    public native void initJNI(Object handedOver);

    public static void createInterAD() { CallLog.add("domob.createInterAD"); }
}
