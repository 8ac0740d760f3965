#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace Engine {

struct HttpRequest {
    std::string url;                                        ///< Only http and https are fetched, also after a redirect.
    std::vector<std::pair<std::string, std::string>> form;  ///< When not empty, it is sent by POST.
    float timeoutSeconds = 15;
    std::size_t maxBytes = 1 << 20;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    std::string error;  ///< Why there is no whole answer; empty when there is one.

    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

/// Names a request under way. An empty or outdated handle is harmless.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(Lifetime transfer) : transfer(transfer) {}

    bool IsRunning() const { return bool(transfer); }
    /// The callback will not run.
    void Cancel();

private:
    Lifetime transfer;
};

namespace Http {

/// Never blocks. `done` runs in a later step; the request is dropped if its owner goes first.
HttpHandle Send(const HttpRequest& request, Callback<const HttpResponse&> done);
inline HttpHandle Get(std::string url, Callback<const HttpResponse&> done) {
    return Send({.url = std::move(url)}, std::move(done));
}
/// Percent-encodes a query value.
std::string Escape(std::string_view text);

/// Moves the transfers along; the World calls it once a step.
void Advance();

}  // namespace Http

}  // namespace Engine
