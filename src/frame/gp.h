#pragma once

#include "platform/scene_node.h"
#include "tamlib/script_state.h"

class GameProc;
class GEvent;
class GFad;
class SceneObject;
class TamLib_AudioPlayer;
class TamLib_Graphics;
class TamLib_Message;
class TamLib_System;

/// The hub that holds the library's services, and the driver whose tick is the game's main loop.
/// To use the services, include "frame/services.h".
class GP final : public NodeScript {
public:
    enum GColor : int {
        m_color_black,
        m_color_white,
        m_color_red,
        m_color_green,
        m_color_blue,
        m_color_sky,
        m_color_purple,
        m_color_yellow,
        m_color_orange,
        m_color_brown,
    };

    /// Red, green and blue of the message colours, by GColor.
    static constexpr Table<Table<int, 3>, 10> colorData{{
        {33, 33, 33},
        {152, 152, 152},
        {230, 33, 33},
        {10, 170, 20},
        {30, 70, 210},
        {0, 177, 210},
        {146, 5, 207},
        {186, 154, 0},
        {248, 105, 5},
        {72, 53, 39},
    }};

    void begin() override;
    void tick() override;
    void onDestroyed() override;

    static void setGameProc(Ref<GameProc> proc);
    /// Enter a scene object with the game procedure, and take it out; false when there is none.
    static bool setSceneControl(SceneObject& object);
    static bool removeSceneControl(SceneObject& object);
    /// Starts an eventer and keeps its slot in `loadTaskQue` while it runs.
    static void setEventLoadTask(const std::string& fileName, const std::string& eventName);

    // Built by GameInit on the driver's node, and anew by a full restart.
    static inline Ref<TamLib_Graphics> g;
    static inline Ref<TamLib_System> gSys;
    static inline Ref<TamLib_Message> gMes;
    static inline Ref<TamLib_AudioPlayer> gAp;
    static inline Ref<GEvent> gEvt;
    static inline Ref<GFad> gFad;
    static inline Ref<GameProc> mainProc;
    static inline Ref<GP> gp;

    /// The driver has begun; the services stand.
    static inline bool startedGP = false;
    static inline bool isInited = false;
    static inline int gameFrameCount = 0;

    // These outlive a full restart.
    static inline ScriptInts t, p;
    static inline FlagWords ef;
    static inline SelectLists sList;
    static inline List<int> loadTaskQue;
    /// The first scene; empty until the first boot.
    static inline std::string startScene;
    /// When not empty, the logo leads to this scene and not to the loading.
    static inline std::string isTestSceneStart;

private:
    static void countDownMessageLock();
    static void checkTaskQue();
};
