#pragma once

#include "album/screens.h"
#include "online/screens.h"
#include "platform/label.h"
#include "shop/screens.h"
#include "world/screens.h"

class GOS_MoneyWindow;
class GOS_ScrollBoard;
class GOS_SlideBar;

/// Everything in the main room's scene that code reaches by name. Each folder lists its own screens in a base.
class SceneObjectManager_MainRoom : public NodeScript,
                                    public ShopScreens,
                                    public WorldScreens,
                                    public AlbumScreens,
                                    public OnlineScreens {
public:
    /// Picks the menu and the money window of a game mode.
    void SetGameMode(int modeNumber);
    /// Leaves only the room's buttons showing.
    void initStartObject();
    /// Marks the post box while gifts are waiting.
    void CheckPostLetter();

    /// With `isFast` above 0 the counter rolls to the value, and its window shows for a moment.
    void SetMoney(int value, float isFast);
    void SetToku(int value, float isFast);

    NodeRef roomObject;
    NodeRef MainScreen, UpperUI, LowerUI;
    NodeRef menuButton, workButton, cameraButton;
    NodeRef returnButton, returnButtonUpper;

    // Those of the current game mode, of duty mode (_MT) and of collect mode (_AT)
    NodeRef MenuScreen, MenuScreen_MT, MenuScreen_AT;
    Ref<GOS_MoneyWindow> moneyWindow, moneyWindow_MT, moneyWindow_AT;
    NodeRef moneyValue, moneyValue_MT, moneyValue_AT;
    NodeRef tokuValue, tokuValue_MT, tokuValue_AT;
    NodeRef tokuValueMax, tokuValueMax_MT, tokuValueMax_AT; ///< shown instead when no more can be held
    NodeRef PostLetterOn, PostLetterOff, PostLetterATOn, PostLetterATOff;

    // Options
    NodeRef SettingScreen, settingElement, UserName, SupportTitle, CreditScreen;
    Ref<GOS_ScrollBoard> settingBoard;
    Ref<Label> playerNameDisp, dispSupportID;
    Ref<GOS_SlideBar> bgmSlider, seSlider, rSpeedSlider;

    // The panels of the guide and of a tapped dog
    NodeRef YatsuCommand, YatsuCommand2, RoomUpgrade, WanCommand;

private:
    void SetCounter(NodeRef counter, int value, float isFast);
};
