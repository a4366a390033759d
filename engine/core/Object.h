#pragma once

#include <atomic>
#include <concepts>
#include <utility>

namespace engine {

// Base of everything shared by reference count. The count may change on any thread.
class Object {
public:
    Object() = default;
    Object(const Object&) {}  // A copy starts with no holders of its own.
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() const { holders_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    int referenceCount() const { return holders_.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<int> holders_{0};
};

// Owning pointer to an Object. The count lives in the object, so raw and owning pointers convert freely.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() {
        if (object_) object_->release();
    }
    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Keeps the object alive until the end of the frame. Render thread only.
void holdForFrame(const Object& object);
void drainFramePool();

// A new object that only the result holds. Any thread.
template <class T, class... Args>
Ptr<T> makePtr(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

// A new object that dies at the end of the frame unless a parent or a Ptr takes it. Render thread only.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    holdForFrame(*object);
    return object;
}

// make<T>(), then init(args...). Null when the set-up fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
