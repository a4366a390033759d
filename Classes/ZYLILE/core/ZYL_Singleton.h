#pragma once

#include "engine/core/Service.h"

// Base of a class T that has one instance for each run of the engine.
template <class T, class Base = engine::Object>
class ZYL_Singleton : public Base {
public:
    // Made on first use. Null when its onInit fails, in which case the next call tries again.
    static T* getInstance() {
        if (s_starting) return s_starting;
        if (Slot* slot = engine::findService<Slot>(); slot && !slot->g_pInstance) slot->fill();
        return engine::service<Slot>().g_pInstance;
    }

    virtual bool onInit() { return true; }

private:
    struct Slot {
        // Filled while it is built, so that the services T starts with outlive T.
        Slot() { fill(); }

        void fill() {
            const auto fresh = engine::makePtr<T>();
            s_starting = fresh;
            if (fresh->onInit()) g_pInstance = fresh;
            s_starting = nullptr;
        }

        engine::Ptr<T> g_pInstance;
    };

    // What onInit gets when it asks for the instance. Other threads wait for the finished one.
    static inline thread_local T* s_starting = nullptr;
};
