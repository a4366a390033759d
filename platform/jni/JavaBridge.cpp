/*
 * Passes pairs of texts between native code and a Java class. JNI_OnLoad caches the VM, the
 * classes and the method ids on which the other functions rely. Messages from Java wait in a
 * locked inbox until a bridge is made, and after that go straight to plat_receive on the calling
 * thread. Messages to Java are turned into Java strings and handed to a static method, from a
 * thread that is attached to the VM if need be.
 */
#include "platform/jni/JavaBridge.h"

#include <jni.h>

#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// Each toJava call makes a byte array and a string, so one message takes four of these.
constexpr jint kLocalReferences = 8;

// Looked up as the library loads: only that thread is sure to see the app's own classes.
struct Java {
    // Set before anything else in JNI_OnLoad, since currentEnv uses it unchecked.
    JavaVM* vm = nullptr;
    // Stays null unless both the class and its method were found, which postMsgFromC takes as the
    // sign to drop messages.
    jclass dispatcher = nullptr;
    jmethodID postMsgFromC = nullptr;

    // Java converts the texts. JNI's own "UTF" is not UTF-8, and would mangle emoji.
    jclass string = nullptr;
    jmethodID stringFromBytes = nullptr;
    jmethodID stringToBytes = nullptr;
    // A global reference, like the two classes: a local one would end with JNI_OnLoad and be of no
    // use to other threads.
    jobject utf8 = nullptr;
} java;

// The Java side starts talking before the game is up, and may go on after it has gone.
struct Inbox {
    // Held while plat_receive runs, which keeps messages in order. plat_receive must not lead back
    // into the inbox on the same thread, as this mutex cannot be locked twice.
    std::mutex mutex;
    bool open = false;
    std::vector<std::pair<std::string, std::string>> waiting;
} inbox;

// A pending exception would make every later call on this thread illegal.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Keeps a native thread attached until it ends.
struct Attachment {
    Attachment() {
        // A daemon thread does not hold up the VM's shutdown.
        if (java.vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) env = nullptr;
    }
    ~Attachment() {
        if (env) java.vm->DetachCurrentThread();
    }

    JNIEnv* env = nullptr;
};

// Threads known to the VM get their environment from GetEnv. Any other is attached once, through
// the thread_local, and detached as it ends. Null when attaching failed.
JNIEnv* currentEnv() {
    JNIEnv* env = nullptr;
    if (java.vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) return env;
    thread_local const Attachment attachment;
    return attachment.env;
}

// Null when Java is out of memory.
jobject toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jobject string = env->NewObject(java.string, java.stringFromBytes, bytes, java.utf8);
    return clearException(env) ? nullptr : string;
}

// A null string and a failed conversion both come out as empty text.
std::string fromJava(JNIEnv* env, jstring string) {
    if (!string) return "";
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, java.stringToBytes, java.utf8));
    if (clearException(env)) return "";
    // The length is that of the encoded bytes, not of the characters: "é" takes two.
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

void findTextConversions(JNIEnv* env) {
    java.string = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
    java.stringFromBytes = env->GetMethodID(java.string, "<init>", "([BLjava/nio/charset/Charset;)V");
    java.stringToBytes = env->GetMethodID(java.string, "getBytes", "(Ljava/nio/charset/Charset;)[B");
    jclass charsets = env->FindClass("java/nio/charset/StandardCharsets");
    jfieldID utf8 = env->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;");
    java.utf8 = env->NewGlobalRef(env->GetStaticObjectField(charsets, utf8));
}

void findDispatcher(JNIEnv* env) {
    jclass dispatcher = env->FindClass("com/tallowbrook/game/GameDispatcher");
    if (clearException(env)) return;
    java.postMsgFromC = env->GetStaticMethodID(dispatcher, "postMsgFromC", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (clearException(env)) return;
    // Stored last, so a dispatcher that is not null vouches for the method id as well.
    java.dispatcher = static_cast<jclass>(env->NewGlobalRef(dispatcher));
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    java.vm = vm;
    JNIEnv* env = currentEnv();
    if (!env) return JNI_ERR;
    findTextConversions(env);
    findDispatcher(env);
    return kJniVersion;
}

extern "C" JNIEXPORT void JNICALL Java_com_tallowbrook_game_GameDispatcher_postMsgFromJava(JNIEnv* env, jobject,
                                                                                           jstring id, jstring msg) {
    std::string idText = fromJava(env, id);
    std::string payload = fromJava(env, msg);
    // Taken only after the conversions, so that no call into Java runs under the lock.
    const std::lock_guard lock(inbox.mutex);
    if (inbox.open) {
        plat_receive(idText, payload);
    } else {
        inbox.waiting.emplace_back(std::move(idText), std::move(payload));
    }
}

JavaBridge::JavaBridge() {
    plat_connect(this);
    const std::lock_guard lock(inbox.mutex);
    // One lock covers the delivery and the opening, so a message that arrives meanwhile comes
    // after the older ones.
    for (const auto& [id, payload] : std::exchange(inbox.waiting, {})) plat_receive(id, payload);
    inbox.open = true;
}

JavaBridge::~JavaBridge() {
    plat_connect(nullptr);
    const std::lock_guard lock(inbox.mutex);
    // Messages from now on collect again, for the next bridge.
    inbox.open = false;
}

void JavaBridge::postMsgFromC(int id, const std::string& payload) {
    JNIEnv* env = java.dispatcher ? currentEnv() : nullptr;
    if (!env) return;
    // The render thread never returns to Java, so its local references would pile up.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(env);
        return;
    }
    jobject idText = toJava(env, std::to_string(id));
    jobject message = toJava(env, payload);
    if (idText && message) {
        env->CallStaticVoidMethod(java.dispatcher, java.postMsgFromC, idText, message);
        clearException(env);
    }
    // Frees the local references made since the push, also when a conversion failed.
    env->PopLocalFrame(nullptr);
}
