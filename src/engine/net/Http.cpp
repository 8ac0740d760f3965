/*
 * Runs HTTP requests side by side on one libcurl multi handle without holding up the caller. Send
 * starts a Transfer and returns a handle to it; repeated calls of Advance move the bytes, report
 * finished transfers through their callbacks and then remove them. An empty `done` marks a
 * transfer as over, whether finished or cancelled, and the sweep at the end of Advance destroys
 * those.
 */
#include "engine/net/Http.h"

#include "engine/base/Run.h"

#include <curl/curl.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;

class Transfer : public Tracked {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Callback<const HttpResponse&> done)
        : done(std::move(done)), multi(multi), easy(curl_easy_init()), maxBytes(request.maxBytes) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Covers the whole transfer, not just the connection; curl takes 0 as no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a Transfer must never move. The client holds each by
        // unique_ptr, so its vector may grow freely.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);

        std::string form;
        for (const auto& [name, value] : request.form)
            form += (form.empty() ? "" : "&") + Http::Escape(name) + "=" + Http::Escape(value);
        // The copying option is needed because the form is a local string. Setting it also turns
        // the request into a POST.
        if (!form.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() override {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        // Only a failed transfer is an error here. An answer such as 404 arrives with its status
        // and body, and IsSuccess tells it apart.
        if (result != CURLE_OK) {
            response.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
            response.body.clear();
        }
        // Empties `done` before the call, which marks this transfer for the sweep in Advance.
        std::exchange(done, {})(response);
    }

    Callback<const HttpResponse&> done;  ///< Empty once it is finished or cancelled.

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, Transfer* self) {
        // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
        // Finish reports as too long.
        if (self->response.body.size() + count > self->maxBytes) return 0;
        self->response.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy;
    std::size_t maxBytes;
    HttpResponse response;
};

struct Client {
    // Made with the first request: most runs never send one.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    // Declared after multi and so destroyed before it: each Transfer takes itself off that handle
    // in its destructor.
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace

void HttpHandle::Cancel() {
    // The handle is emptied too, so a second call does nothing. The transfer itself goes at the
    // next Advance.
    if (transfer) std::exchange(transfer, {}).As<Transfer>()->done = {};
}

HttpHandle Http::Send(const HttpRequest& request, Callback<const HttpResponse&> done) {
    Client& client = PerRun<Client>();
    if (!client.multi) client.multi.reset(curl_multi_init());
    client.transfers.push_back(std::make_unique<Transfer>(client.multi.get(), request, std::move(done)));
    return HttpHandle(client.transfers.back().get());
}

std::string Http::Escape(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, and a string_view need not
    // end in a zero.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())),
                                                              curl_free);
    return escaped.get();
}

void Http::Advance() {
    Client& client = PerRun<Client>();
    // Also covers the time before the first request, when there is no multi handle yet.
    if (client.transfers.empty()) return;
    int count = 0;
    curl_multi_perform(client.multi.get(), &count);
    // Walks curl's messages and not the vector, so a callback may call Send.
    while (const CURLMsg* message = curl_multi_info_read(client.multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
    // Waits until the messages are read, because destroying a transfer invalidates those that
    // belong to it.
    std::erase_if(client.transfers, [](const auto& transfer) { return !transfer->done; });
}

}  // namespace Engine
