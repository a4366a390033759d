/*
 * Runs the bridge between the game and Java against a real JVM, with JNI checking on and the JVM's
 * output captured, so a misuse of JNI fails the test even if the result looks right. A test starts
 * the JVM, and in most cases the Java app, before it builds the engine and the bridge. Messages
 * then go out through the platform calls, while those from Java reach the game as frames run. A
 * process can create one JVM, so each test needs a process of its own.
 */
#include "platform/jni/JavaBridge.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include "ZYLILE/core/GameModel.h"
#include "engine/core/Service.h"
#include "map/checkout.h"
#include "online/ResComponent.h"
#include "online/notifications.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "tests/support/BareEngine.h"
#include "tests/support/HeardNotifications.h"

namespace {

// The emoji lies outside the 16-bit range. JNI's modified UTF-8 writes it as two surrogates in six
// bytes where standard UTF-8 uses four, so passing the bytes straight through would garble it.
constexpr char kGreeting[] = "你好 🎰";
constexpr char kDispatcher[] = "com/tallowbrook/game/GameDispatcher";
constexpr int kStoreChannel = 10;

std::mutex complaintsLock;
std::string complaints;

// Stands in for the JVM's vfprintf. Longer output is cut to 1023 characters, while the full length
// is returned as vfprintf would. The lock is needed because the JVM may print from its own
// threads.
jint JNICALL noteComplaint(FILE*, const char* format, va_list arguments) {
    std::array<char, 1024> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    std::fputs(line.data(), stderr);
    const std::lock_guard lock(complaintsLock);
    complaints += line.data();
    return length;
}

// A real JVM that checks every JNI call. Anything it has to say fails the test.
class Jvm : public testing::Test {
protected:
    void SetUp() override {
        jsize running = 0;
        JNI_GetCreatedJavaVMs(&vm, 1, &running);
        if (running > 0) GTEST_SKIP() << "a process gets one JVM: run this test alone, as ctest does";
    }
    void TearDown() override {
        const std::lock_guard lock(complaintsLock);
        EXPECT_EQ(complaints, "");
    }

    void startJvm(const std::string& classPath) {
        // The options point into these strings, so they must live until the JVM has been created.
        std::string texts[] = {"-Xcheck:jni", "-Djava.class.path=" + classPath, "vfprintf"};
        JavaVMOption options[] = {{texts[0].data(), nullptr},
                                  {texts[1].data(), nullptr},
                                  {texts[2].data(), reinterpret_cast<void*>(&noteComplaint)}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
        // A failed assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The env obtained here is valid on this thread
        // alone.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    }

    void startApp() {
        ASSERT_NO_FATAL_FAILURE(startJvm(ROAMWELL_TEST_JAR));
        callApp(env, "start", "(Ljava/lang/String;)V", env->NewStringUTF(ROAMWELL_JNI_LIBRARY));
    }

    // The arguments go through C varargs unchecked, so their types must match the signature.
    static void callApp(JNIEnv* thread, const char* method, const char* signature, auto... arguments) {
        // On a thread attached from native code, FindClass searches the system class loader, which
        // knows the class path given at the start.
        jclass app = thread->FindClass(kDispatcher);
        thread->CallStaticVoidMethod(app, thread->GetStaticMethodID(app, method, signature), arguments...);
        EXPECT_FALSE(thread->ExceptionCheck());
    }

    // Sends the payload to Java and fetches it back through a second call, so one comparison
    // covers both directions.
    static std::string echoOf(const std::string& payload) {
        plat_msg_to_plat(kMsgLogEvent, payload);
        return plat_getUUID();
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

TEST_F(Jvm, TextCrossesUnharmedInBothDirections) {
    ASSERT_NO_FATAL_FAILURE(startApp());
    const BareEngine run;
    const JavaBridge bridge;
    EXPECT_EQ(ZYL_App::getInstance()->appInfo().m_strAppName, kGreeting) << "sent before the game was up";

    EXPECT_EQ(echoOf(kGreeting), std::string("8:greeting:") + kGreeting);
    EXPECT_EQ(echoOf(std::string("a\0b", 3)), std::string("8:a\0b", 5));
    EXPECT_EQ(echoOf("not UTF-8 \xff"), "8:not UTF-8 \uFFFD");

    echoOf("throw");
    // The bridge has to clear what Java threw, as most JNI calls are not allowed while an
    // exception is pending.
    EXPECT_FALSE(env->ExceptionCheck());

    // A render thread that Java has never seen, and that never returns to it.
    std::jthread([] {
        // Local references are released on a return to Java or on detaching, so any that a round
        // trip left behind would pile up a thousandfold here.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(echoOf(std::to_string(i)), "8:" + std::to_string(i));
    }).join();
}

TEST_F(Jvm, MessagesFromSeveralJavaThreadsAllArriveWhileFramesRun) {
    constexpr int kThreads = 4;
    constexpr int kLikesEach = 200;
    ASSERT_NO_FATAL_FAILURE(startApp());
    BareEngine run;
    const JavaBridge bridge;
    HeardNotifications heard{notify::kSocialLike};
    ZYL_App::getInstance()->start();

    std::atomic<bool> done = false;
    const std::jthread app([&] {
        // An env belongs to one thread, so this one attaches to get its own and detaches before it
        // ends.
        JNIEnv* thread = nullptr;
        vm->AttachCurrentThread(reinterpret_cast<void**>(&thread), nullptr);
        callApp(thread, "likeFromThreads", "(II)V", kThreads, kLikesEach);
        vm->DetachCurrentThread();
        done = true;
    });
    while (!done) run.frames(1);
    // Gives messages posted just before the flag was set some frames in which to arrive.
    run.wait(0.5);

    std::set<std::string> expected;
    // Thread i % 4 and number i / 4 cover each pair once: 5 gives "1 1" and 799 gives "3 199".
    // Order between threads is not fixed, so sets are compared, and the size shows up duplicates.
    for (int i = 0; i < kThreads * kLikesEach; ++i) {
        expected.insert(std::string(notify::kSocialLike) + ":" + kGreeting + " " + std::to_string(i % kThreads) + " " +
                        std::to_string(i / kThreads));
    }
    const std::vector<std::string> likes = heard.take();
    EXPECT_EQ(likes.size(), expected.size());
    EXPECT_EQ(std::set(likes.begin(), likes.end()), expected);
}

// The store takes orders in an order of its own; each answer carries the game's id back.
TEST_F(Jvm, EachStoreAnswerPaysTheOrderItEchoes) {
    ASSERT_NO_FATAL_FAILURE(startApp());
    BareEngine run(ROAMWELL_SOURCE_DIR "/Resources");
    const JavaBridge bridge;
    engine::service<GameModel>().m_nNetChannelID = kStoreChannel;
    gameData::getInstance()->loadSpecialSale("xml/specialSale.xml");
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    const auto credits = [start = levelData::getInstace()->getGold()] {
        return levelData::getInstace()->getGold() - start;
    };

    placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
    placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id});
    const int pack = ResComponent::getBuyNum(ResComponent::kCreditPack, offer.id);
    // Answers the order placed second before the first. Both are for the same pack, so paying by
    // age or by pack would credit the wrong amount.
    callApp(env, "answerOrder", "(IZ)V", 1, JNI_TRUE);
    run.frames(2);
    EXPECT_EQ(credits(), pack) << "the shop's order";
    callApp(env, "answerOrder", "(IZ)V", 0, JNI_TRUE);
    run.frames(2);
    EXPECT_EQ(credits(), pack + offer.credits) << "the offer's";
    EXPECT_DOUBLE_EQ(levelData::getInstace()->getPayMaxValue(), offer.fullPrice);
}

TEST_F(Jvm, WithoutTheClassMessagesAreDropped) {
    const BareEngine run;
    ASSERT_NO_FATAL_FAILURE(startJvm(run.folder.path()));
    // No Java code loads the library here, so its entry point is called by hand; it must succeed
    // although the class path is an empty folder.
    ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
    const JavaBridge bridge;
    EXPECT_EQ(echoOf(kGreeting), "");
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
