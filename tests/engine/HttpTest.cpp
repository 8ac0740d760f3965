#include "engine/net/Http.h"

#include "support/WorldTest.h"

#include <httplib.h>

using namespace Engine;

namespace {

class HttpTest : public WorldTest {
protected:
    HttpTest() {
        server.Get("/hello", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
        server.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
        server.Post("/echo", [](const auto& asked, auto& reply) {
            reply.set_content(asked.get_param_value("q"), "text/plain");
        });
        server.set_keep_alive_max_count(1);
        site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        server.stop();
        listener.join();
    }

    HttpResponse Fetch(const HttpRequest& request) {
        HttpResponse answer;
        const HttpHandle handle = Http::Send(request, {root, [&](const HttpResponse& given) { answer = given; }});
        while (handle.IsRunning()) Step();
        return answer;
    }

    httplib::Server server{};
    std::thread listener;
    std::string site;
};

}  // namespace

TEST_F(HttpTest, AnswersOnTheMainThreadWithinItsLimits) {
    EXPECT_EQ(Fetch({site + "/hello"}).body, "hello");
    EXPECT_EQ(Fetch({site + "/echo", {{"q", "a&b é"}}}).body, "a&b é");
    for (const HttpRequest& bad :
         {HttpRequest{site + "/missing"}, HttpRequest{site + "/escape"}, HttpRequest{"file:///etc/hostname"},
          HttpRequest{.url = site + "/hello", .maxBytes = 3}})
        EXPECT_FALSE(Fetch(bad).IsSuccess()) << bad.url;
}

TEST_F(HttpTest, ACancelledOrOrphanedRequestNeverCallsBack) {
    const ObjectRef owner = root->AddChild("owner");
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
    Http::Get(site + "/hello", {root, never}).Cancel();
    Http::Get(site + "/hello", {owner, never});
    owner->Destroy();
    EXPECT_TRUE(Fetch({site + "/hello"}).IsSuccess());
}
