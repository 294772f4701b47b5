/*
 * Scene scripts that fit the screen to the language: two of them act once in begin and destroy
 * their node, while the options-screen entry keeps following the player's choice.
 */
#include "data/language_scripts.h"

#include "control/game_manager.h"

namespace {
constexpr float ENGLISH_FONT_SCALE = 0.95f;
}

SCRIPT_TYPE(LanguageSetter, NodeScript) {
    STORED(tmp, str_en, resize, charSpace, RectWidthResize, AddPos);
}

void LanguageSetter::begin() {
    // A stored 1 stands for "not set", so an English label of size 40 becomes 38.
    if (resize == 1) resize = ENGLISH_FONT_SCALE;
    if (currentLanguage() == Language::English) {
        for (const Ref<Label>& label : tmp) Adapt(*label);
    }
    Destroy(node);
}

// Size and position change relative to their present values, so a second call would add up. Zero
// for spacing or width means keep the label's own.
void LanguageSetter::Adapt(Label& label) const {
    if (!str_en.empty()) label.text = replaceAll(str_en, "%r", "\n");
    label.size *= resize;
    if (charSpace != 0) label.characterSpacing = charSpace;
    if (RectWidthResize != 0) label.box.x += RectWidthResize;
    label.node->localPosition.x += AddPos.x;
    label.node->localPosition.y += AddPos.y;
}

SCRIPT_TYPE(LanguageSwitch, NodeScript) {
    STORED(switchObjects);
}

void LanguageSwitch::begin() {
    // The order of switchObjects must follow the language numbers: Japanese at 0, English at 1.
    for (int i = 0; i < switchObjects.count(); ++i) switchObjects[i]->setActive(i == GM->langNumber);
    Destroy(node);
}

SCRIPT_TYPE(GOS_SelectLanguage, NodeScript) {
    STORED(myLanguage, onObj, offObj);
}

void GOS_SelectLanguage::tick() {
    // Compares with the pending choice rather than langNumber, so the mark moves before the
    // language itself changes.
    const bool isChosen = GM->nextLangNumber == myLanguage;
    onObj->setActive(isChosen);
    offObj->setActive(!isChosen);
}
