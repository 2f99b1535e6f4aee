package com.tovalle.quillop;

import java.util.ArrayList;
import java.util.List;

/** What the native side called, in order, for the tests to read back. */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void add(String call) {
        calls.add(call);
    }

    /** Every call since the last take, joined by ";". */
    public static synchronized String take() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }
}
