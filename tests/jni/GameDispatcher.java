package com.tallowbrook.game;

import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** As much of an app's Java side as the bridge's tests need. */
public final class GameDispatcher {
    private static final String GREETING = "你好 🎰";
    private static final List<String> ORDERS = new ArrayList<>();

    private static native void postMsgFromJava(String id, String msg);

    /** What an app does before its game is up. */
    static void start(String library) {
        System.load(library);
        postMsgFromJava("1", "{\"app_name\":\"" + GREETING + "\"}");
        postMsgFromJava(null, null);
    }

    /** Answers with what Java saw, as a device id, which the game stores at once. Orders wait for the store. */
    static void postMsgFromC(String id, String msg) {
        if (msg.equals("throw")) throw new IllegalStateException("the app's own fault");
        if (id.equals("16")) {
            ORDERS.add(msg);
            return;
        }
        postMsgFromJava("100", id + ":" + (msg.equals(GREETING) ? "greeting:" : "") + msg);
    }

    /** The store's answer to the order of this number, from 0, in whatever order the store takes them. */
    static void answerOrder(int number, boolean approve) {
        String order = ORDERS.get(number);
        String echo = "\"ex\":" + member(order, "ex") + ",\"gameOrder\":" + member(order, "gameOrder");
        postMsgFromJava("16", approve
                ? "0{\"coins\":" + member(order, "money") + ",\"orderID\":\"jni-" + number + "\"," + echo + "}"
                : "1{" + echo + "}");
    }

    /** A member's value as it stands in the request: a number, or a text with its quotes. */
    private static String member(String json, String name) {
        Matcher value = Pattern.compile("\"" + name + "\":(\"[^\"]*\"|-?\\d+)").matcher(json);
        return value.find() ? value.group(1) : "null";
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
