/*
 * Runs the script eventers each frame and puts their words on the screen. A talk or message
 * command opens the window or reuses the open one, places it, and places the text of gMes to
 * match. ShowText then fills the placeholders and starts the typing. While gMes is active, the
 * eventer that spoke is held back and the others run on. The window in messageObj is shared by all
 * of this, so whatever is put into it needs it open.
 */
#include "control/gevent.h"

#include "control/game_manager.h"
#include "control/talk_window.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "tamlib/markup.h"
#include "ui/numbers.h"

namespace {

constexpr Table<std::string_view, REPLACE_LENGTH> PLACEHOLDER_KEYS{
    {"<dog0>", "<dog1>", "<dog2>", "<dog3>", "<dog4>", "<dog5>", "<dog6>", "<dog7>", "<pname>", "<term24>", "<term72>",
     "<month>", "<day>", "<zeni>", "<toku>"}};

constexpr const char* WINDOW_NAME = "EPF_MESSAGE";
constexpr int TOUCH_LOCK_FRAMES = 30;
constexpr float TALK_Z = -55, TALK_Y = -582, BATTLE_TALK_Y = -645;
constexpr Vec2 SCREEN_CENTER{540, 960}; // text is placed from the top left
constexpr Vec2 TALK_TEXT_INSET{120, 96};

/// Takes "<faceN>name" off the end of a title and shows that face in pose N.
void ShowFaceOfTitle(std::string& title) {
    // Poses are looked for in 0 to 2, 100 to 102 and 200 to 202. "Ann<face101>ann_a" has its
    // marker at 3; taking it out gives "Annann_a", so position 3 now starts the face name "ann_a"
    // and the title is cut back to "Ann".
    const std::size_t start = title.find("<face");
    if (start == std::string::npos) return;

    int pose = 0;
    for (const int side : {0, 100, 200}) {
        for (int candidate = side; candidate < side + 3; ++candidate) {
            const std::string marker = fmt::format("<face{}>", candidate);
            if (title.find(marker) == std::string::npos) continue;
            title = replaceAll(title, marker, "");
            pose = candidate;
            break;
        }
    }
    const std::string faceName = title.substr(start);
    title.resize(start);
    GM->EntryFaceObject(faceName, pose);
}

/// The face that leans on the window. Before the event background it stands by itself instead.
NodeRef WindowFace() {
    const FaceData& face = GM->faceData;
    const bool isShown = GM->isOnEventGB != EVENT_DISPLAY_BACKGROUND && face.isLive;
    const bool isThere = face.faceObject && !face.faceObject->isDying();
    // In battle the party's HP row lies right above the window, where the face would lean: the name says who talks.
    if (GM->isOnBattle && isThere) face.faceObject->setActive(false);
    // A face goes with the window that it was hung on.
    return isShown && isThere && !GM->isOnBattle ? face.faceObject : nullptr;
}

} // namespace

GEvent::GEvent() {
    // A placeholder that nobody has filled yet shows as asterisks.
    replaceStrings.fill("****");
}

void GEvent::mainProc(bool /*messageNext*/) {
    // Cleared first, so that a frame which returns early or fails does not keep the count of the
    // one before.
    activeEventCount = 0;
    if (activeList >= 0) return;
    try {
        // The mask has one bit for each eventer to leave out: if eventer 2 spoke, it is 1 << 2, or
        // 4. Without an active message it is 0 and nobody is held back.
        activeEventCount = playAll(gMes->isActive ? 1 << messagePlayEventer : 0);
    } catch (const std::exception& failure) {
        // A script that stopped halfway through a command cannot go on.
        allEventerFinish();
        GM->ShowErrorScreen(failure);
    }
}

bool GEvent::ms_EV_FINISH() {
    gMes->killMessage();
    return TamLib_Event::ms_EV_FINISH();
}

void GEvent::allEventerFinish() {
    finishAll();
    activeEventCount = 0;
}

std::string GEvent::CheckReplaceStrings(std::string text) const {
    for (int row = 0; row < REPLACE_LENGTH; ++row)
        text = replaceAll(std::move(text), PLACEHOLDER_KEYS[row], replaceStrings[row]);
    return text;
}

std::string GEvent::CheckReplaceMarkup(std::string text) const {
    for (int row = 0; row < REPLACE_LENGTH; ++row) {
        // Rows 0 to 8 are the names of the dogs and the player. The rows after them go in
        // unescaped, so a new row for typed text has to come before REPLACE_PLAYER or be added to
        // this test.
        const bool isTypedName = row <= REPLACE_PLAYER;
        const std::string& value = replaceStrings[row];
        text = replaceAll(std::move(text), PLACEHOLDER_KEYS[row], isTypedName ? EscapeMarkup(value) : value);
    }
    return text;
}

void GEvent::ms_EV_MESSAGE(const std::string& text, int lineCount, int posZ) {
    Log("set message {}", text);
    const Ref<TalkWindow> window = OpenWindow(posZ);
    window->node->setPosition({0, -mesAddY, static_cast<double>(posZ)});
    window->SetSpeaker("", nullptr);
    const float textHeight = window->SetRows(lineCount);

    // The window's y grows upwards from the middle of the screen, the text's downwards from the
    // top. With mesAddY 100 and rows 200 high, the window sits at -100 and the text starts at 960
    // + 100 - 100 = 960.
    gMes->setPositionY(static_cast<int>(SCREEN_CENTER.y + mesAddY - textHeight / 2));
    mesPos = window->node->position();
    ShowText("", ReplaceMarkup(text, "%r", "%r%h"));
}

void GEvent::ms_EV_SYSTEM_TALK(const std::string& title, const std::string& text) {
    Log("system talk:{}", text);
    const bool isGuideInEnglish = title == "dedo" && langNumber == static_cast<int>(Language::English);
    const std::string speaker = CheckReplaceStrings(isGuideInEnglish ? "Dudederav" : title);

    const Ref<TalkWindow> window = OpenWindow(TALK_Z);
    const Vec3 place{window->node->position().x, GM->isOnBattle ? BATTLE_TALK_Y : TALK_Y, TALK_Z};
    window->node->setPosition(place);
    window->SetRows(TalkWindow::TALK_ROWS);
    window->SetSpeaker(speaker, WindowFace());

    // The same turn from the middle to the top left: outside battle the text starts at y 960 - 96
    // + 582 = 1446, in battle at 1509.
    gMes->setPosition(place.x + TALK_TEXT_INSET.x, SCREEN_CENTER.y - TALK_TEXT_INSET.y - place.y, SCREEN_CENTER.x);
    ShowText(speaker, text);
}

GEvent::Turn GEvent::ms_EV_C_TALK() {
    std::string title = readEventString();
    const std::string text = readEventString();
    // Tells mainProc which eventer to hold back while this text is up. Both strings are read
    // before the skip test, so a skipped talk still leaves the script at its next command.
    messagePlayEventer = playingNumber;
    if (isSkipEventNow) return Turn::GoOn;

    ShowFaceOfTitle(title);
    ms_EV_SYSTEM_TALK(title, text);
    return Turn::End;
}

void GEvent::ms_EV_KILL_MESSAGE() {
    gMes->killMessage();
    // An offset set by the script lasts until the window is killed, and the next window starts
    // from the middle again.
    mesAddY = 0;
    if (messageObj)
        GM->deletePrefabObject(messageObj->get<PrefabObject>());
    else
        GM->deletePrefabObjectFromName(WINDOW_NAME);
}

NodeRef GEvent::EntryPrefabInMessage(const std::string& path, float x, float y) {
    if (!hasMessageWindow()) return nullptr;
    const NodeRef made = GM->CreatePrefabObject(path, x, y, 0);
    made->setParent(messageObj, false);
    return made;
}

NodeRef GEvent::EntryImageInMessage(const std::string& path, float x, float y) {
    const NodeRef image = EntryPrefabInMessage("spriteImage", x, y);
    if (image) image->get<SpriteRenderer>()->sprite = resources::sprite(path);
    return image;
}

NodeRef GEvent::EntryNumberInMessage(int num, float x, float y) {
    const NodeRef number = EntryPrefabInMessage("EventPF/messageNumber", x, y);
    if (number) number->get<NumberDisplay>()->dispValue = num;
    return number;
}

void GEvent::rePositionButton(const std::string& childName, float addY) {
    const NodeRef button = hasMessageWindow() ? messageObj->findChild(childName) : nullptr;
    if (!button) return;
    // Added to where the child is now, so two calls with 20 move it by 40.
    button->localPosition.y += addY;
    button->setActive(true);
}

int GEvent::ms_EV_ADD_SCENE(const std::string& sceneName) {
    const int slot = gSys->addScene(sceneName);
    if (slot < 0) return slot;
    gSys->topSceneNumber = slot;
    return gSys->sceneGroupID[slot];
}

void GEvent::ms_EV_REMOVE_SCENE(const std::string& sceneName) {
    gSys->delScene(sceneName);
    gSys->topSceneNumber = 0;
}

Ref<TalkWindow> GEvent::OpenWindow(float z) {
    // An open window is kept and z is then not used here; both callers set the position themselves
    // afterwards.
    if (!hasMessageWindow())
        messageObj = GM->entryPrefabObject(fmt::format("Prefabs/EventPF/{}", WINDOW_NAME), 0, 0, z);
    return messageObj->get<TalkWindow>();
}

void GEvent::ShowText(const std::string& title, const std::string& text) {
    // Forgets the close and the answer given to the previous window, which would otherwise end the
    // wait on this one at once.
    isMessageClose = false;
    bSwitchValue = -1;
    // The line breaks are made before the placeholders are filled, so a backslash and n inside a
    // typed name do not become one.
    ms_EV_TALK(title, CheckReplaceMarkup(replaceAll(text, "\\n", "\n ")));
    globalMessageWait = TOUCH_LOCK_FRAMES;
}
