#pragma once

#include <string>

#include "frame/prefab_object.h"
#include "platform/label.h"
#include "platform/renderers.h"

/// The frame around a message, with its name plates. The text itself is drawn by TamLib_Message.
class TalkWindow final : public PrefabObject {
public:
    static constexpr int TALK_ROWS = 3;

    void wake() override;

    /// Sizes the frame, and returns the height of the text inside it.
    float SetRows(int rows);
    /// Names the speaker, beside a face if there is one.
    void SetSpeaker(const std::string& title, NodeRef face);

    Ref<SpriteRenderer> basesize;
    NodeRef nextMark;
    Ref<SpriteRenderer> namePlate, faceNamePlate;
    Ref<Label> nameText, faceNameText;
    NodeRef facePlate, facePos;

private:
    /// A name plate as the template has it; long names stretch it to the right.
    struct PlateLayout {
        void ApplyTo(SpriteRenderer& plate, float extraWidth) const;

        float x = 0, width = 0;
    };

    PlateLayout nameLayout, faceNameLayout;
    float heightUnit = 0, nextMarkInset = 0;
};
