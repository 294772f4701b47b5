#pragma once

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "support/test_engine.h"

/// A game manager and the services that the data needs, with the tables of
/// tests/content/data_samples/test_master.yaml loaded. No frames run.
class DataTest : public EngineTest {
protected:
    DataTest() {
        setCurrentLanguage(Language::English);
        ColdStart();
    }

    /// Forgets everything but the files.
    void ColdStart(const std::string& masterFile = "Events/test_master") {
        engine().service<UnsavedGame>() = {};
        const NodeRef node = SceneNode::create("game");
        node->setActive(false);
        GM = node->add<GameManager>();
        GP::ef = {};
        GP::gSys = node->add<TamLib_System>();
        GP::gAp = node->add<TamLib_AudioPlayer>();
        GP::gAp->init(1, "Sounds/bgmList/", "Sounds/seList/");
        GP::gMes = node->add<TamLib_Message>();
        GP::gEvt = node->add<GEvent>();
        GP::gEvt->init(GP::gSys, GP::gMes, TamLib_Event::EVENTER_MAX, GP::t, GP::p, GP::ef, GP::sList);
        for (const std::string& name : TamLib_Event::GetEventNameList(masterFile)) {
            const int slot = GP::gEvt->setEventer(masterFile, name);
            GP::gEvt->play(slot);
            EXPECT_EQ(GP::gEvt->readEvent(2), EV_FINISH) << name << " was not read to its end";
            GP::gEvt->deleteEventer(slot);
        }
    }

    static SaveData& save() { return *GM->player; }
};

/// For comparing several fields, or a table, at once.
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

Ints IntsOf(const auto& table) {
    return {table.begin(), table.end()};
}
