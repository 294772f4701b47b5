#pragma once

#include <string>

#include "platform/image.h"
#include "platform/ref.h"

/// What a coat colour adds to the name of a picture or template: nothing for 0, then "a", "b"... after `separator`.
std::string CoatSuffix(int color, const std::string& separator);

/// The expressions of every figure, in the order that its pictures have.
enum FaceExpression { FACE_TROUBLED, FACE_CALM, FACE_HAPPY };

/// The dogs' faces and icons, and the one face beside the talk window.
class Portraits {
public:
    // In the dog's coat colour, while colours are enabled.
    SpriteRef EntryDogFace(int dNum) const;
    SpriteRef EntryDogIcon(int dNum) const;
    SpriteRef EntryDogBIcon(int dNum) const;
    SpriteRef EntrySubDogFace(int dNum) const;

    /// The large picture of the status screen.
    NodeRef EntryDogStanding(int dNum, int clothNumber, int color);
    NodeRef EntryDogFaceObject(const std::string& fName, int fAct, int color, float x, float y, float z, bool isBigSize,
                               int dogID);

    /// Replaces the talk face. `fAct` is the expression, plus 100 to stand in the middle or 200 on the left.
    void EntryFaceObject(const std::string& fName, int fAct);
    void RemoveFaceObject(const std::string& fName);
    void RemoveAllFaceObject();
};
