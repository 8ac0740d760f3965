#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <glm/vec2.hpp>

#include <chrono>
#include <filesystem>
#include <string>

/// The driver in a process of its own, playing a script file on a data folder, so that it can be killed without
/// warning. Its answers, one line for each command, tell how far it has come.
class DriverProcess {
public:
    DriverProcess(const std::string& dataFolder, const std::string& scriptFile, std::uint64_t seed,
                  glm::ivec2 size = {1280, 720}) {
        const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brawnex-drive");
        const std::string seedText = std::to_string(seed), sizeText = fmt::format("{}x{}", size.x, size.y);
        int answers[2];
        if (pipe(answers) != 0) return;
        child = fork();
        if (child == 0) {
            const int script = open(scriptFile.c_str(), O_RDONLY);
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(script, STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            dup2(nothing, STDERR_FILENO);
            execl(driver.c_str(), driver.c_str(), "--data-dir", dataFolder.c_str(), "--seed", seedText.c_str(),
                  "--size", sizeText.c_str(), nullptr);
            _exit(127);
        }
        close(answers[1]);
        output = answers[0];
    }
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess() {
        Kill();
        if (output >= 0) close(output);
    }

    bool Started() const { return child > 0; }

    /// Waits for the answer to the next command: empty if the process ends first or `limit` passes.
    std::string NextAnswer(std::chrono::milliseconds limit = std::chrono::minutes(2)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (const auto newline = pending.find('\n'); newline != std::string::npos) {
                std::string line = pending.substr(0, newline);
                pending.erase(0, newline + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd readable{output, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, int(left.count())) <= 0) return {};
            char bytes[4096];
            const ssize_t read = ::read(output, bytes, sizeof bytes);
            if (read <= 0) return {};
            pending.append(bytes, std::size_t(read));
        }
    }

    /// At once, as a dead battery or the system would. The save is left as the kill found it.
    void Kill() {
        if (child <= 0) return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }

private:
    pid_t child = 0;
    int output = -1;
    std::string pending;
};
