/*
 * Exercises the save writer on a real temporary folder and compares the files it leaves with the
 * JSON that SaveLoad makes of the same records. The fixture starts a runtime on that folder and a
 * test builds its writer over the runtime's files, so the writer ends before the runtime does.
 * Holding the writer keeps a submitted record waiting, which fixes what is pending when the next
 * step runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/SaveWriter.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

class WriterFolder : public ::testing::Test {
  protected:
    // Declared first because data is built from it and members are destroyed in reverse order,
    // which leaves the folder until last.
    TempDir folder;
    fs::path data{folder.path()};
    std::unique_ptr<platform::Runtime> runtime;

    void SetUp() override {
        runtime = std::make_unique<platform::Runtime>(quietRuntimeOptions(data.string()));
    }
    void TearDown() override { runtime.reset(); }
    // Binary mode keeps the bytes as they are for an exact comparison; a file that is not there
    // reads as an empty string.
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

// A record told apart from the others by its diamonds, with `medals` Dog medals.
PlayerDatabase recordWith(int diamonds, int medals = 0) {
    PlayerDatabase record;
    record.ctr();
    record.playerDiamond = diamonds;
    for (int i = 0; i < medals; ++i) {
        MedalDog dog;
        dog.level = 10 + i;
        record.ArrayMedal.push_back(dog);
    }
    return record;
}

} // namespace

TEST_F(WriterFolder, ANewerSaveReplacesTheOneStillWaiting) {
    SaveWriter writer(runtime->files());
    writer.holdForTesting(true);
    for (int k = 1; k <= 3; ++k)
        writer.submit("PlayerVN_1", recordWith(k));
    // Records 1 and 2 each gave way to the next one while waiting; record 3 is still pending.
    EXPECT_EQ(writer.replaced(), 2u);
    writer.holdForTesting(false);
    writer.flush();
    EXPECT_EQ(read("PlayerVN_1.json"), SaveLoad::ToJson(recordWith(3)));
    EXPECT_FALSE(fs::exists(data / "PlayerVN_1.json.bak")) << "the two replaced saves never reached the disk";
    EXPECT_EQ(successes(), 1);
}

TEST_F(WriterFolder, EverySaveHandedOverIsOnDiskWhenTheWriterEnds) {
    {
        SaveWriter writer(runtime->files());
        writer.submit("PlayerVN_1", recordWith(1));
        writer.flush();
        writer.holdForTesting(true);
        // The scope ends with this record waiting in a held writer, so its destruction has to
        // write it in spite of the hold.
        writer.submit("PlayerVN_1", recordWith(2));
    }
    EXPECT_EQ(read("PlayerVN_1.json"), SaveLoad::ToJson(recordWith(2)));
    EXPECT_EQ(read("PlayerVN_1.json.bak"), SaveLoad::ToJson(recordWith(1)));
    EXPECT_EQ(successes(), 2);
}

// The writer works on a copy taken at the hand-over: the game goes on changing the record meanwhile,
// and the copies kept for later saves carry nothing of an earlier, longer record into a shorter one.
TEST_F(WriterFolder, EachSaveIsTheRecordAsItWasWhenHandedOver) {
    SaveWriter writer(runtime->files());
    PlayerDatabase record = recordWith(5, 3);
    const std::string handedOver = SaveLoad::ToJson(record);
    writer.holdForTesting(true);
    writer.submit("PlayerVN_1", record);
    record.playerDiamond = 6;
    record.ArrayMedal[0].level = 99;
    record.ArrayMedal.pop_back();
    writer.holdForTesting(false);
    writer.flush();
    EXPECT_EQ(read("PlayerVN_1.json"), handedOver);

    // The medal counts run 40, 1, 0 and 2, so a reused copy has to shrink as well as grow.
    for (const PlayerDatabase& next : {recordWith(7, 40), recordWith(8, 1), recordWith(9, 0), record}) {
        writer.submit("PlayerVN_1", next);
        writer.flush();
        EXPECT_EQ(read("PlayerVN_1.json"), SaveLoad::ToJson(next))
            << "diamonds " << next.playerDiamond << ", medals " << next.ArrayMedal.size();
    }
}
