/*
 * Sends requests to a server started by the fixture and steps the world until the answers arrive.
 * The tests cover what is delivered, what is refused and when a callback must stay silent.
 */
#include "engine/net/Http.h"

#include "support/LocalServer.h"
#include "support/WorldTest.h"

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
        server.Start();
        site = server.Url();
    }

    HttpResponse Fetch(const HttpRequest& request) {
        HttpResponse answer;
        // The callback writes to a local by reference, so the function must not return before the
        // handle has stopped running.
        const HttpHandle handle = Http::Send(request, {root, [&](const HttpResponse& given) { answer = given; }});
        while (handle.IsRunning()) Step();
        return answer;
    }

    LocalServer server;
    std::string site;
};

}  // namespace

TEST_F(HttpTest, AnswersOnTheMainThreadWithinItsLimits) {
    EXPECT_EQ(Fetch({site + "/hello"}).body, "hello");
    EXPECT_EQ(Fetch({site + "/echo", {{"q", "a&b é"}}}).body, "a&b é");
    // A missing page, a redirect to a file, a file address and a five-byte body over a limit of 3
    // must all end without success.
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
    // A further request keeps the world stepping, which gives the two silenced ones time to call
    // back wrongly.
    EXPECT_TRUE(Fetch({site + "/hello"}).IsSuccess());
}
