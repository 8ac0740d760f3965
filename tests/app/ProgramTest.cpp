/*
 * Starts the real game in conditions it must refuse: bad arguments, no usable display, a folder
 * already locked and broken settings. The process has to fail and write a single line to its error
 * stream.
 */
#include "platform/Device.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    /// Runs the real program with no display, and expects one line about `cause` and a failing exit.
    void ExpectRefusal(const std::string& arguments, const std::string& cause, const std::string& environment = "") {
        // The game is looked for in the folder of the running test binary.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brawnex");
        // The display variables are removed first and `environment` is applied after, so a case
        // can set SDL_VIDEODRIVER again.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment + " '" +
                                    program + "' --data-dir " + folder.Path() + " " + arguments + " 2>" +
                                    folder / "said";
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
        std::ostringstream said;
        said << std::ifstream(folder / "said").rdbuf();
        EXPECT_THAT(said.str(), HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(said.str(), '\n'), 1) << said.str();
    }

    TempFolder folder;
};

}  // namespace

TEST_F(ProgramTest, RefusesToStartWithOneLineThatNamesTheCause) {
    ExpectRefusal("--turbo", "--turbo");
    ExpectRefusal("--size big", "--size");
    ExpectRefusal("", "no display");
    ExpectRefusal("", "OpenGL ES 3", "SDL_VIDEODRIVER=dummy");
    {
        // Held only within this block, as the next case uses the same folder and must get past the
        // lock.
        const Platform::FolderLock firstInstance(folder.Path());
        ExpectRefusal("", "another instance");
    }
    folder.Write("settings.json", "{ oops");
    ExpectRefusal("", "settings.json is malformed");
}
