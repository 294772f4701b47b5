/*
 * Finds the dogs' pictures and builds the figures shown on the status screen and beside the talk
 * window. File and template names are put together from the kind of picture, the dog and the coat
 * colour. Both kinds of figure come from EntryDogFaceObject, but only the talk face is kept in
 * GM->faceData, which holds one face at a time.
 */
#include "room/portraits.h"

#include "control/game_manager.h"
#include "platform/resources.h"
#include "room/figures.h"
#include "ui/show.h"

namespace {

constexpr float TALK_FACE_Z = -30;
constexpr int EXPRESSIONS_PER_PLACE = 100;

// For the kind "Face", colour 2 leads to the folder "Images/Inus/Face/color_b", and colour 0, or
// colours switched off, to "Images/Inus/Face/color".
SpriteRef DogPicture(const char* kind, int dogNumber, const std::string& file) {
    const int color = GM->player->dogColorEnable ? GM->dogStatus[dogNumber].hairColor : 0;
    return resources::sprite(fmt::format("Images/Inus/{}/color{}/{}", kind, CoatSuffix(color, "_"), file));
}

/// The faces of the main dogs are named "inu_0" and so on; -1 for anyone else's.
int DogOfFace(const std::string& name) {
    constexpr std::size_t DIGIT_PLACE = 4;
    if (!name.starts_with("inu_") && !name.starts_with("Inu_")) return -1;
    // For "inu_3" this is '3' - '0' = 3. A bare "inu_" reads the string's closing zero, which
    // gives a negative number and so -1.
    const int number = name[DIGIT_PLACE] - '0';
    return number >= 0 && number < INU_NUMBER_MAX ? number : -1;
}

} // namespace

std::string CoatSuffix(int color, const std::string& separator) {
    // Colour 1 gives 'a' and colour 3 gives 'a' + 2 = 'c'.
    return color > 0 ? separator + static_cast<char>('a' + color - 1) : "";
}

SpriteRef Portraits::EntryDogFace(int dNum) const {
    return DogPicture("Face", dNum, GM->dogFaceFile[dNum]);
}

SpriteRef Portraits::EntryDogIcon(int dNum) const {
    return DogPicture("Icon", dNum, GM->dogIconFile[dNum]);
}

SpriteRef Portraits::EntryDogBIcon(int dNum) const {
    // Sub dogs have no such icon, and returning first keeps their ids from being used as an index
    // into the main dogs' tables.
    return dNum >= SUBDOG_ID_BASE ? nullptr : DogPicture("Icon", dNum, GM->dogBIconFile[dNum]);
}

SpriteRef Portraits::EntrySubDogFace(int dNum) const {
    return resources::sprite("Images/Inus/Face/Sub/" + GM->subDogFaceFile[dNum]);
}

NodeRef Portraits::EntryDogStanding(int dNum, int clothNumber, int color) {
    return EntryDogFaceObject(fmt::format("inu_{}", dNum), clothNumber, color, 0, 0, 0, true, dNum);
}

NodeRef Portraits::EntryDogFaceObject(const std::string& fName, int fAct, int color, float x, float y, float z,
                                      bool isBigSize, int dogID) {
    // A negative dogID marks a figure without coat colours, which uses the plain template. With
    // colours on, "inu_2" in colour 2 becomes "chara/chara_inu_2b".
    const int shownColor = dogID >= 0 && GM->player->dogColorEnable ? color : 0;
    const NodeRef node = GM->CreatePrefabObject("chara/chara_" + fName + CoatSuffix(shownColor, ""), x, y, z);
    const GOS_EVENT_FACE& pictures = *node->get<GOS_EVENT_FACE>();
    // The template holds both sizes of picture; passing -1 to one list leaves only the other with
    // a picture.
    ShowOnly(pictures.faces, isBigSize ? fAct : -1);
    ShowOnly(pictures.windows, isBigSize ? -1 : fAct);
    return node;
}

void Portraits::EntryFaceObject(const std::string& fName, int fAct) {
    static constexpr Table<float, 3> places{{240, 0, -240}};
    // Has to come before faceData is overwritten, or the old figure could no longer be destroyed.
    RemoveAllFaceObject();
    const int expression = fAct % EXPRESSIONS_PER_PLACE;
    // An fAct of 102 means expression 2 at place 1, so x is 0; 205 means expression 5 at x -240.
    // Values from 300 on stay at the last place.
    const float x = places[std::clamp(fAct / EXPRESSIONS_PER_PLACE, 0, places.size() - 1)];
    const int dog = DogOfFace(fName);
    const int color = dog >= 0 ? GM->dogStatus[dog].hairColor : 0;
    const bool isLarge = GM->isOnEventGB == EVENT_DISPLAY_BACKGROUND;
    GM->faceData = {true, fName, expression,
                    EntryDogFaceObject(fName, expression, color, x, 0, TALK_FACE_Z, isLarge, dog)};
}

void Portraits::RemoveFaceObject(const std::string& fName) {
    if (GM->faceData.faceName == fName) RemoveAllFaceObject();
}

void Portraits::RemoveAllFaceObject() {
    // The flag is cleared as it is read, so a second call destroys nothing, even though the old
    // name and node remain in faceData.
    if (std::exchange(GM->faceData.isLive, false)) Destroy(GM->faceData.faceObject);
}
