/*
 * Sets up a driver node with the services that widgets use, and replaces the game's main loop with
 * a small one that only steps them. Tests make widgets, move a single finger in world coordinates
 * and collect the button that won each frame. Input helpers run frames themselves, and Release
 * hands over the collected winners and empties the list.
 */
#pragma once

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "support/test_engine.h"
#include "ui/button.h"

/// The services and the two passes that widgets live on, without the rest of the game.
class WidgetTest : public EngineTest {
protected:
    struct Report {
        gButtonID id;
        // Defaults to 0, so a test may name the id alone when the button has no value of its own.
        int value = 0;
        bool operator==(const Report&) const = default;
        friend void PrintTo(const Report& report, std::ostream* out) { *out << report.id << '/' << report.value; }
    };
    using Reports = std::vector<Report>;

    void SetUp() override {
        const NodeRef driver = SceneNode::create("driver");
        driver->add<Camera>();
        GP::g = driver->add<TamLib_Graphics>();
        GP::gSys = driver->add<TamLib_System>();
        GP::gAp = driver->add<TamLib_AudioPlayer>();
        GP::gAp->init(4, "", "");
        GP::gMes = driver->add<TamLib_Message>();
        GP::gEvt = driver->add<GEvent>();
        GM = driver->add<GameManager>();
        // Keeps the manager's own tick from running, so the passes below are the only thing that
        // steps the widgets.
        GM->enabled = false;
        GM->initPrefabObject();
        GP::isInited = true;
        // The list has to be connected before the first frame, as the tick writes through this
        // pointer.
        driver->add<Passes>()->winners = &winners;
        runFrames();
    }

    /// A 200 x 100 button.
    template <class T = buttonAction> Ref<T> MakeButton(gButtonID id, Vec3 at = {}) {
        const NodeRef node = SceneNode::create("button");
        node->localPosition = at;
        node->add<BoxCollider>()->size = {200, 100};
        node->add<CircleCollider>()->radius = 100;
        node->add<SpriteRenderer>();
        const Ref<T> button = node->add<T>();
        button->gBtnID = id;
        return button;
    }

    /// A tree from tests/content/prefabs/Test/, begun.
    NodeRef Make(const std::string& name) {
        const NodeRef made = GM->CreatePrefabObject("Test/" + name, 0, 0, 0);
        runFrames();
        return made;
    }

    void Press(Vec2 at, int frames = 1) {
        // The place is remembered because Release lifts the finger where it last was.
        running.input.pressFinger(0, worldToScreen(finger = at));
        runFrames(frames);
    }
    void MoveTo(Vec2 to) {
        running.input.moveFinger(0, worldToScreen(finger = to));
        runFrames();
    }
    /// Every frame's winner since the last release.
    Reports Release() {
        running.input.releaseFinger(0, worldToScreen(finger));
        runFrames(2);
        return std::exchange(winners, {});
    }
    Reports Tap(Vec2 at = {}, int frames = 2) {
        Press(at, frames);
        return Release();
    }

private:
    struct Passes : NodeScript {
        void tick() override {
            GP::gSys->setClicked();
            // The request is cleared before the widgets run and read after them, so one frame
            // yields at most one report. A button that asks on several frames is listed several
            // times.
            GM->ResetButtonRequest();
            GM->ResetUsedSound();
            GM->checkPrefabProc();
            GM->ResetBackScreenZ();
            GM->checkPrefabAfterProc();
            GM->darkScrn.sProcDarkScreen();
            if (GM->gBtnID != BTN_NONE) winners->push_back({GM->gBtnID, GM->gBtnValue});
        }
        Reports* winners = nullptr;
    };

    Reports winners;
    Vec2 finger;
};
