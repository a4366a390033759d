#include "engine/system/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace

TEST(Audio, WithoutASoundDeviceOnlyTheGameSaysSo) {
    // ALSA with a configuration that knows no device, whatever this machine has.
    const TempFolder folder;
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable configuration("ALSA_CONFIG_PATH", folder.write("asound.conf", ""));
    const LogCapture log;

    testing::internal::CaptureStderr();
    engine::Audio audio;
    audio.openDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log.count("no sound: "), 1);
}
