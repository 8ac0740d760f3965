#pragma once

#include <httplib.h>

/// A real HTTP server on the loopback address. Add its routes, then start it.
class LocalServer : public httplib::Server {
public:
    ~LocalServer() override { Stop(); }

    void Start() {
        set_keep_alive_max_count(1);
        port = bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }
    void Stop() {
        stop();
        if (listener.joinable()) listener.join();
    }
    int Port() const { return port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    int port = 0;
    std::thread listener;
};
