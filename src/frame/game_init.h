#pragma once

#include "data/game_enums.h"
#include "platform/scene_node.h"

class GameManager;

/// The boot script: adds the game manager, builds the services on the driver's node and loads the first scene.
class GameInit final : public NodeScript {
public:
    void begin() override;
    void tick() override;

    std::string startScene = "LogoScene";
    gEvt startEvent = INIT_GAME;
    /// The node that gets the game manager.
    NodeRef GameManagerObj;

    std::string audioBgmDirectory = "Sounds/bgmList/";
    std::string audioSeDirectory = "Sounds/seList/";
    int audioPlayerMax = 4;
    int maxSoundClip = 30;

    int mesLineMax = 3;
    int mesTopPosY = -400, mesLeftPosX = 40, mesWidthMax = 960;

private:
    void buildServices(NodeRef driver) const;
    void buildMessageWindow(NodeRef driver) const;

    Ref<GameManager> manager;
    bool isInited = false;
};
