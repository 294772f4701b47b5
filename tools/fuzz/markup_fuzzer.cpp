// Any bytes as the text of a talk, tapped through to its end, and as a label.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "playthrough/playthrough.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept from input to input, and ended with the program, which takes its data folder along.
    static const std::unique_ptr<Playthrough> play = [] {
        auto room = std::make_unique<Playthrough>(TestDeviceOptions{}, "");
        room->runFile("tests/playthroughs/common/free_play.play");
        return room;
    }();
    const std::string text(data, data + size);
    layOutText({.text = text, .box = {300, 200}, .wrap = true});

    GP::gEvt->ms_EV_SYSTEM_TALK(text);
    for (std::size_t step = 0; GP::gMes->isActive; ++step) {
        if (step > 100 + 10 * size) throw std::runtime_error("the talk never ends");
        GP::gMes->messageProc(1, true);
        if (step % 8 == 0) GP::gMes->drawMessage();
    }
    GP::gEvt->ms_EV_KILL_MESSAGE();
    play->player.runFrames(2);
    return 0;
}
