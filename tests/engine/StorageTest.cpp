/*
 * Checks what survives on disk when a world is closed, killed, or started over a damaged or full
 * store. A test plays a restart by letting one World end and building another over the same
 * TempFolder, then reads back through Prefs, Settings or Files.
 */
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "platform/Device.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

using namespace Engine;
using testing::HasSubstr;

namespace {

class StorageTest : public testing::Test {
protected:
    World Start() const { return World({.dataFolder = folder.Path()}); }

    TempFolder folder;
};

}  // namespace

TEST_F(StorageTest, ValuesKeepTheirTypeAcrossARestart) {
    // The explicit length keeps the zero byte inside the string, which would otherwise end at "a".
    const std::string odd("a\0'b", 4);
    {
        const World world = Start();
        Prefs::SetInt("int", -7);
        Prefs::SetFloat("float", 0.1f);
        Prefs::SetString("text'", odd);
        Prefs::SetString("digits", "12");
        Prefs::SetInt("gone", 1);
        Prefs::Delete("gone");
    }
    const World world = Start();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text'"), odd);
    // A value read as another type gives the caller's default: the text "12" is not parsed into
    // 12.
    EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesWholeSteps) {
    Rng dice(11);
    int last = 0;
    // Forty rounds at least, and more until one has found saved coins; children killed before
    // their first save would otherwise prove nothing.
    for (int round = 0; round < 40 || last == 0; ++round) {
        const pid_t child = fork();
        if (child == 0)
            for (World world = Start();; world.Step()) {
                Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
                // Repeats the coin count at the head of a long value set in the same step, so a
                // save torn between the two shows as a mismatch. std::stoi stops at the padding.
                Prefs::SetString("goods", std::to_string(Prefs::GetInt("coins")) + std::string(9000, ' '));
            }
        usleep(dice.Range(0, 40'000));
        kill(child, SIGKILL);
        // The child must be gone before this process opens the same folder.
        waitpid(child, nullptr, 0);

        const World world = Start();
        ASSERT_EQ(Prefs::GetInt("coins"), std::stoi(Prefs::GetString("goods", "0")));
        ASSERT_GE(Prefs::GetInt("coins"), last);
        last = Prefs::GetInt("coins");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.unreadable-1"));
}

TEST_F(StorageTest, AnUnreadableSaveIsSetAsideAndTheLastGoodOneRestored) {
    // Two runs save 1 and then 2. The copy restored below holds 1, so it is one run behind the
    // damaged save.
    for (int coins : {1, 2}) {
        const World world = Start();
        Prefs::SetInt("coins", coins);
    }
    for (const std::string& damage : {std::string(5000, 'x'), std::string()}) {
        folder.Write("prefs.db", damage);
        testing::internal::CaptureStderr();
        const World world = Start();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("restored"));
        EXPECT_EQ(Prefs::GetInt("coins"), 1);
    }
    // The second damaged file gets the next number and does not overwrite the first, which still
    // has its 5000 bytes.
    EXPECT_EQ(std::filesystem::file_size(folder / "prefs.db.unreadable-1"), 5000);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.unreadable-2"));
}

TEST_F(StorageTest, AFailedWriteIsReportedAndMadeUpForLater) {
    PrefStore store(folder.Path());
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{2048, roomy.rlim_max};
    // Going over the file size limit raises SIGXFSZ, which ends the process by default; with the
    // signal ignored, the write fails with an error instead.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    store.Set("first", "kept");
    const bool saved = store.Commit();
    // The limit holds for the whole process, so it is lifted before the checks. The soft limit
    // alone was lowered, which is why it can be raised again.
    setrlimit(RLIMIT_FSIZE, &roomy);
    signal(SIGXFSZ, oldHandler);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
    EXPECT_FALSE(saved);

    // Nothing new is set before this commit, so the value from the failed one must still be
    // pending.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(PrefStore(folder.Path()).All(), store.All());
}

TEST_F(StorageTest, SettingsOverlayMemberByMember) {
    folder.Write("settings.json", R"({"ads": {"seconds": 3, "adapter": "single"}})");
    const World world = Start();
    Settings::Overlay(R"({"ads": {"seconds": 1.5}})");
    EXPECT_EQ(Settings::GetFloat("ads.seconds"), 1.5f);
    EXPECT_EQ(Settings::GetString("ads.adapter"), "single");
    EXPECT_EQ(Settings::GetInt("ads.adapter.deeper", 4), 4);
    EXPECT_THAT([] { Settings::Overlay(R"({"ads": {"seconds": "long"}})"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("ads.seconds")));
}

TEST_F(StorageTest, DataFilesStayInsideTheirFolder) {
    // The data folder lies one level down, so that "../secret" names a file that really exists
    // outside it.
    const World world({.dataFolder = folder / "data"});
    folder.Write("secret", "x");
    EXPECT_TRUE(Files::WriteData("photos/a.png", "bytes"));
    EXPECT_EQ(Files::ReadData("photos/a.png"), "bytes");
    for (const std::string& path : {std::string("../secret"), std::string("photos/../../secret"), folder / "secret"})
        EXPECT_FALSE(Files::ReadData(path) || Files::WriteData(path, "") || Files::DeleteData(path)) << path;
}
