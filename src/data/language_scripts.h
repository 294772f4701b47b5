#pragma once

#include "platform/platform.h"

/// Adapts labels that were laid out for Japanese to an English run, then removes its own node.
class LanguageSetter final : public NodeScript {
public:
    void begin() override;

    List<Ref<Label>> tmp;
    std::string str_en; ///< empty keeps each label's own text
    float resize = 1;   ///< of the font; left at 1, English is set a little smaller
    float charSpace = 0;
    float RectWidthResize = 0;
    Vec2 AddPos;

private:
    void Adapt(Label& label) const;
};

/// Shows the node of the run's language and hides the others, then removes its own node.
class LanguageSwitch final : public NodeScript {
public:
    void begin() override;

    List<NodeRef> switchObjects;
};

/// One language on the options screen, lit while it is the choice for the next run.
class GOS_SelectLanguage final : public NodeScript {
public:
    void begin() override { tick(); }
    void tick() override;

    int myLanguage = 0;
    NodeRef onObj, offObj;
};
