#pragma once

#include "control/room_test.h"
#include "room/flows/connect.h"

#include <httplib.h>

/// A server on loopback that says whatever a test tells it to. What it has no answer for gets 404.
class ScriptedServer {
public:
    ScriptedServer() : port(server.bind_to_any_port("127.0.0.1")) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Respond(request, response);
        };
        server.Get(".*", handler).Post(".*", handler);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~ScriptedServer() {
        Release();
        server.stop();
        thread.join();
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port); }
    /// For the paths that end in `ending`.
    void Answer(const std::string& ending, const std::string& body, int status = 200) {
        const std::lock_guard lock(mutex);
        answers[ending] = {body, status};
    }
    /// Keeps such a path waiting until Release.
    void Hold(const std::string& ending) {
        const std::lock_guard lock(mutex);
        held = ending;
        released.notify_all();
    }
    void Release() { Hold(""); }
    /// The last path and query, as sent.
    std::string LastTarget() {
        const std::lock_guard lock(mutex);
        return lastTarget;
    }

private:
    void Respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        lastTarget = request.target;
        released.wait(lock, [&] { return held.empty() || !request.path.ends_with(held); });
        response.status = 404;
        for (const auto& [ending, answer] : answers)
            if (request.path.ends_with(ending)) std::tie(response.body, response.status) = answer;
    }

    httplib::Server server;
    int port;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, std::pair<std::string, int>> answers;
    std::string held, lastTarget;
};

/// The idle room, with a scripted server behind it.
class OnlineTest : public RoomTest {
protected:
    OnlineTest() { Setting("server.address", server.Address()); }

    void Setting(const std::string& key, const std::string& value) {
        player.device().settings.set(key, value);
        engine().settings.set(key, value);
    }
    int Outcome(const int& state) {
        player.waitUntil([&] { return state != REQUEST_RUNNING; }, "the reply");
        return state;
    }
    void Tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) player.tap(Target(target));
    }
    /// Taps through the next talk, which must hold the text.
    void Hear(const std::string& text) {
        player.heard.clear();
        player.waitUntil([] { return GP::gMes->isActive; }, "a talk");
        player.talk();
        EXPECT_TRUE(containsText(player.heard, text)) << player.heard;
    }
    /// The save image of this game with another purse.
    static std::string ImageWith(int money) {
        const int own = std::exchange(GM->player->haveMoney, money);
        GM->player->setSaveData();
        const Bytes image = GM->player->savedata;
        GM->player->haveMoney = own;
        GM->player->setSaveData();
        return {image.begin(), image.end()};
    }
    static std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

    ScriptedServer server;
};
