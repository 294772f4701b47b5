/*
 * Fills the scrolling window with a single help page in the player's language, its label
 * placeholders replaced, and lines up tall pages with the window's top.
 */
#include "control/help_window.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(GOS_HelpWindow, NodeScript) {
    STORED(board, closeButton, closeButtonAction);
}

SCRIPT_TYPE(DD_HelpText, PrefabObject) {
    OPTIONAL(doneButton);
}

SCRIPT_TYPE(DD_HelpWindow, NodeScript) {
    STORED(sprr, BaseWindowSize);
}

void GOS_HelpWindow::SetText(const std::string& path) {
    constexpr float PAGE_GAP = 16;

    board->Clear();
    const NodeRef page = board->AddRow(currentLanguage() == Language::English ? path + "_E" : path);
    const Ref<DD_HelpText> help = page->get<DD_HelpText>();
    for (const NodeRef text : help->exObect) {
        Label& label = *text->get<Label>();
        label.text = GP::gEvt->CheckReplaceStrings(label.text);
    }
    closeButton->setActive(!help->doneButton);

    const Vec2 size = page->getInChildren<SpriteRenderer>()->drawnSize();
    board->SetElementSize(size.x + PAGE_GAP, size.y + PAGE_GAP);
    board->Finish();
}

void DD_HelpWindow::begin() {
    // With a base of 880, a centred sprite 1200 high gets y = -160: its middle moves down so that
    // its top stays at 440, where a page of 880 has it.
    node->localPosition.y = (BaseWindowSize - sprr->drawnSize().y) / 2;
}
