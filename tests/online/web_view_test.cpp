/*
 * Serves HTML from a local test server, opens it in a web view window and checks the result
 * through the labels on screen. Open runs five frames before returning, so Shown can then find
 * text to measure or tap.
 */
#include "online/online_test.h"

namespace {

class WebViewTest : public OnlineTest {
protected:
    NodeRef Open(const std::string& html) {
        server.Answer("/page", html);
        const NodeRef window = GM->CreateWebViewWindow(server.Address() + "/page");
        player.runFrames(5);
        return window;
    }
    // Gives null when no label matches, which is how a test sees that text has scrolled away.
    static Ref<Label> Shown(const std::string& text) {
        const List<NodeRef> found = Target('"' + text + '"').matches();
        return found.empty() ? nullptr : found[0]->get<Label>();
    }
    static std::string Repeated(const std::string& text, int times) {
        std::string all;
        while (times-- > 0) all += text;
        return all;
    }
};

TEST_F(WebViewTest, ALongPageScrollsZoomsAndKeepsFewNodes) {
    const NodeRef window = Open("<p>first</p>" + Repeated("<p>filler</p>", 2000) + "<p>last</p>");
    const float size = Shown("first")->size;
    Input& input = engine().input;
    // The fingers start 100 apart and end 150 apart, hence the 1.5 zoom expected below.
    for (const int finger : {0, 1}) input.pressFinger(finger, worldToScreen({finger * 100, 0}));
    player.runFrames(2);
    input.moveFinger(1, worldToScreen({150, 0}));
    player.runFrames(2);
    input.cancelFingers();
    player.runFrames(2);
    EXPECT_NEAR(Shown("first")->size, 1.5f * size, 0.1f);

    player.drag({0, -300}, {0, 600});
    EXPECT_FALSE(Shown("first"));
    input.turnWheel(-1e6);
    player.runFrames(2);
    EXPECT_TRUE(Shown("last"));
    // The page has 2002 paragraphs, so this fails if all keep a label.
    EXPECT_LT(window->getAllInChildren<Label>().count(), 50);
}

TEST_F(WebViewTest, OnlyWebLinksAreFollowedAndADeadOneFailsInItsOwnTime) {
    Open("<p><a href='file:///etc/passwd'>local</a></p><p><a href='a/../gone'>dead</a></p>");
    player.tapAt(Shown("local")->bounds().center());
    // Outlasts the 185 frames in which the dead link below fails, so a followed link would show up
    // here.
    player.runFrames(300);
    EXPECT_FALSE(GM->connectFaild);

    player.tapAt(Shown("dead")->bounds().center());
    player.runFrames(170);
    EXPECT_EQ(server.LastTarget(), "/gone");
    EXPECT_FALSE(GM->connectFaild);
    player.runFrames(15);
    EXPECT_TRUE(GM->connectFaild);
}

TEST_F(WebViewTest, RubbishPagesDoNoHarm) {
    // The explicit length 5 keeps the bytes after the embedded NUL.
    for (const std::string& html :
         {std::string(), std::string("\xff\xfe\0<\x80", 5), Repeated("<span>", 100'000), Repeated("<div>x", 2000),
          std::string("<p style='font-size:99999px;width:-5px;height:2000000000px;background:red'>x<table><td>y")}) {
        const NodeRef window = Open(html);
        engine().capture(cameraView(), 54, 96);
        Destroy(window);
    }
}

} // namespace
