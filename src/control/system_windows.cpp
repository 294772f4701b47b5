#include "control/system_windows.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/help_window.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/gp.h"
#include "platform/engine.h"
#include "room/room_registry.h"
#include "ui/icons.h"

namespace {

constexpr float BANNER_TEXT_WIDTH = 960, BANNER_WRAP_WIDTH = 720;
/// Below the money window; or, over an open window, this far above the screen's foot.
constexpr float BANNER_Y = 730, BANNER_FOOT_MARGIN = 14;
constexpr int BANNER_WRAP_ROWS = 2;

/// The `exObect` of the loading scene's question.
enum YesNoPart : int { YES_NO_MESSAGE, YES_NO_THIRD_BUTTON };

/// A window over the room reaches from its title, where the banner would hang, almost to the screen's foot, where the
/// room's buttons have gone. So there the banner goes to the foot.
float BannerY(float height) {
    const Ref<SceneObjectManager_MainRoom> room = GM->objMG;
    const bool isWindowOpen = room && room->node->activeInHierarchy() && !room->menuButton->activeSelf() &&
                              !room->returnButton->activeSelf() && !GP::gMes->isActive;
    if (!isWindowOpen) return BANNER_Y;
    // A scene's skip button stands in that corner; a long banner would run under it.
    float foot = -GP::g->screenHeight / 2;
    const NodeRef skip = GM->unloadsSOM->skipButton;
    if (skip->activeInHierarchy()) foot = skip->get<BoxCollider>()->bounds().max().y;
    return foot + BANNER_FOOT_MARGIN + height / 2;
}

} // namespace

float SystemWindows::DispSystemMessage(const std::string& text, bool timed, int rows) {
    const Ref<SceneObjectManager_Unloads> shared = GM->unloadsSOM;
    if (!shared) return 0;

    Label& label = *shared->sysMesText;
    label.text = GP::gEvt->CheckReplaceStrings(text);
    const float textWidth = label.preferredWidth();
    label.wrap = textWidth > BANNER_TEXT_WIDTH;
    if (label.wrap) rows = BANNER_WRAP_ROWS;
    const float height = BannerHeight(rows);
    // Only the width changes: the text box is tall enough for two rows in the template.
    label.box.x = label.wrap ? BANNER_WRAP_WIDTH : BANNER_TEXT_WIDTH;

    const float margins = currentLanguage() == Language::English ? 80 : 120;
    const float width = (label.wrap ? BANNER_WRAP_WIDTH : std::floor(textWidth)) + margins;
    shared->sysMesWindow->get<SpriteRenderer>()->size = {width, height};
    shared->sysmesIcon->node->setActive(false);
    bannerHeight = height;
    bannerY = shared->sysMesObject->localPosition.y = BannerY(height);
    shared->sysMesObject->setActive(true);
    KeepBannerAboveKeyboard();
    systemMesTimer = timed ? BannerFrames(rows) : 0;
    return width;
}

void SystemWindows::KeepBannerAboveKeyboard() {
    const Ref<SceneObjectManager_Unloads> shared = GM->unloadsSOM;
    if (!shared || !shared->sysMesObject->activeSelf()) return;
    float y = bannerY;
    if (const std::optional<Rect> keys = engine().keyboard.faceBounds())
        y = std::max(y, keys->max().y + BANNER_FOOT_MARGIN + bannerHeight / 2);
    shared->sysMesObject->localPosition.y = y;
}

void SystemWindows::RemoveSysMessage() {
    // A banner's time may run out after a soft reset has taken the banner away.
    if (GM->unloadsSOM) GM->unloadsSOM->sysMesObject->setActive(false);
}

void SystemWindows::EntryYesNoButton(const std::string& message) {
    tempYesNo = GM->entryPrefabObject("Prefabs/System/SAVEDATA_CREATE", 0, 0, -50);
    const List<NodeRef>& parts = tempYesNo->get<PrefabObject>()->exObect;
    parts[YES_NO_MESSAGE]->get<Label>()->text = message;
    parts[YES_NO_THIRD_BUTTON]->setActive(false);
}

void SystemWindows::ShowYesNoThirdButton() const {
    tempYesNo->get<PrefabObject>()->exObect[YES_NO_THIRD_BUTTON]->setActive(true);
}

void SystemWindows::RemoveYesNoNutton() {
    Destroy(tempYesNo);
}

void SystemWindows::OpenHelpPage(const std::string& page) {
    GM->StopSkipEvent();
    RemoveHelpWindow();
    helpWindowObj = GM->CreatePrefabObject("Help/HelpBaseWindow", 0, 0, -80);
    helpWindowObj->get<GOS_HelpWindow>()->SetText("Help/Text/" + page);
}

void SystemWindows::RemoveHelpWindow() {
    Destroy(helpWindowObj);
}

std::string SystemWindows::CreateGetItemMessage(const std::string& name) const {
    return Text{"{}を入手しました", "You obtained {}."}.format(name);
}

std::string SystemWindows::SetTalkBuyXX(const std::string& name) const {
    return Text{"{}\nを買いますか？", "Buy\n{}?"}.format(name);
}

std::string SystemWindows::SetTalkBoughtXX(const std::string& name) const {
    return Text{"{}を買いました", "You bought {}."}.format(name);
}

std::string SystemWindows::SetTalkEnoughXX(const std::string& name) const {
    return Text{"{}が足りません%w", "You don't have enough {}.%w"}.format(name);
}

std::string SystemWindows::SetTalkAddQuest(int menu, const std::string& title) const {
    const Table<Text, 3> menuNames{{{"ぬらぺこ", "Duty"}, {"とうばつ", "Campaign"}, {"とうばつ・はけん", "Campaign"}}};
    const Text line{"{1}に「{0}」が%r追加されました%w", "\"{0}\" has been added to the {1} menu.%w"};
    return line.format(title, menuNames[menu].str());
}

void SystemWindows::SetTalkErrorAd() const {
    GP::gEvt->ms_EV_SYSTEM_TALK(Text{"広告が取得できませんでした%r通信環境をご確認ください%w%F",
                                     "Unable to show the ad.%rPlease check your connection.%w%F"});
}
