package com.tallowbrook.game;

import java.util.ArrayList;
import java.util.List;

/** As much of an app's Java side as the bridge's tests need. */
public final class GameDispatcher {
    private static final String GREETING = "你好 🎰";

    private static native void postMsgFromJava(String id, String msg);

    /** What an app does before its game is up. */
    static void start(String library) {
        System.load(library);
        postMsgFromJava("1", "{\"app_name\":\"" + GREETING + "\"}");
        postMsgFromJava(null, null);
    }

    /** Answers with what Java saw, as a device id, which the game stores at once. */
    static void postMsgFromC(String id, String msg) {
        if (msg.equals("throw")) throw new IllegalStateException("the app's own fault");
        postMsgFromJava("100", id + ":" + (msg.equals(GREETING) ? "greeting:" : "") + msg);
    }

    static void likeFromThreads(int threadCount, int likesEach) throws InterruptedException {
        List<Thread> threads = new ArrayList<>();
        for (int number = 0; number < threadCount; number++) {
            String prefix = GREETING + " " + number + " ";
            threads.add(new Thread(() -> {
                for (int like = 0; like < likesEach; like++) postMsgFromJava("38", prefix + like);
            }));
        }
        for (Thread thread : threads) thread.start();
        for (Thread thread : threads) thread.join();
    }
}
