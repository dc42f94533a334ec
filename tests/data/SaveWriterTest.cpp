#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/SaveWriter.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace fs = std::filesystem;

namespace {

class WriterFolder : public ::testing::Test {
  protected:
    fs::path data;
    std::unique_ptr<platform::Runtime> runtime;

    void SetUp() override {
        data = fs::temp_directory_path() / ("tessarine-writer-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        fs::create_directories(data);
        platform::RuntimeOptions o;
        o.dataDir = data.string();
        o.logToStderr = false;
        o.captureLog = true;
        runtime = std::make_unique<platform::Runtime>(o);
    }
    void TearDown() override {
        runtime.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    std::string read(const std::string& name) const {
        std::ifstream f(data / name, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    int successes() const {
        int n = 0;
        for (const auto& l : platform::Log::lines())
            n += l.text == "savegame successful";
        return n;
    }
};

} // namespace

TEST_F(WriterFolder, ANewerSaveReplacesTheOneStillWaiting) {
    SaveWriter writer(runtime->files());
    writer.holdForTesting(true);
    for (int k = 1; k <= 3; ++k)
        writer.submit("PlayerVN_1", "{\"save\":" + std::to_string(k) + "}");
    EXPECT_EQ(writer.replaced(), 2u);
    writer.holdForTesting(false);
    writer.flush();
    EXPECT_EQ(read("PlayerVN_1.json"), "{\"save\":3}");
    EXPECT_FALSE(fs::exists(data / "PlayerVN_1.json.bak")) << "the two replaced saves never reached the disk";
    EXPECT_EQ(successes(), 1);
}

TEST_F(WriterFolder, EverySaveHandedOverIsOnDiskWhenTheWriterEnds) {
    {
        SaveWriter writer(runtime->files());
        writer.submit("PlayerVN_1", "{\"save\":1}");
        writer.flush();
        writer.holdForTesting(true);
        writer.submit("PlayerVN_1", "{\"save\":2}");
    }
    EXPECT_EQ(read("PlayerVN_1.json"), "{\"save\":2}");
    EXPECT_EQ(read("PlayerVN_1.json.bak"), "{\"save\":1}");
    EXPECT_EQ(successes(), 2);
}
