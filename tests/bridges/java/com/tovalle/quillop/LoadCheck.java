package com.tovalle.quillop;

import com.zevarudadu.AdMobHelper;

/** Loads the game library as the host does and runs the three init exports. */
public final class LoadCheck {
    public static void main(String[] args) {
        System.load(args[0]);
        new AdMobHelper().initJNI("banner");
        new DomobHelp().initJNI("domob");
        new ShareSDKHelp().initJNI("share");
        System.out.println("loaded " + args[0]);
    }
}
