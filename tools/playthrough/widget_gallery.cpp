// The script of the test scene "Widgets". It answers the buttons and writes what happened into a label, where a
// playthrough can read it.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/numbers.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"

// Fills a scrolling list, answers button presses and shows the outcome as one line of text. On
// each AfterProc() the pressed button's id and value go to Answer(), which may rebuild the list,
// open or close a page, or change lastEvent; the status label is then rewritten from lastEvent,
// the list position and the counter.
class WidgetGallery final : public PrefabObject {
public:
    void begin() override;
    void AfterProc() override;

    NodeRef listPage, lookPage, dialog;
    Ref<GOS_ScrollBoard> board;
    Ref<Number_Counter> counter;
    Ref<GOS_SlideBar> volume, speed;
    Ref<Label> status;

private:
    void FillList(int rows);
    void Answer(gButtonID id, int value);

    std::string lastEvent = "ready";
};

// lastEvent is not among the stored fields, so it begins as "ready".
SCRIPT_TYPE(WidgetGallery, PrefabObject) {
    STORED(listPage, lookPage, dialog, board, counter, volume, speed, status);
}

namespace {
/// By tab.
constexpr Table<int, 4> ROW_COUNTS{20, 3, 0, 200};
} // namespace

void WidgetGallery::begin() {
    GP::gFad->set(0, GFad::CLEAR, GFad::AT_ONCE);
    FillList(ROW_COUNTS[0]);
    volume->SetInit(7, 10);
    volume->ResetValue();
    speed->SetInit(1, 4);
    speed->ResetValue();
    PrefabObject::begin();
}

void WidgetGallery::FillList(int rows) {
    board->Clear();
    for (int i = 0; i < rows; ++i) {
        const NodeRef row = board->AddRow("Test/WidgetRow");
        // A row that could not be made is skipped; the later ones keep their own index.
        if (!row) continue;
        row->get<buttonAction>()->gBtnValue = i;
        row->get<buttonAction>()->tmp->text = fmt::format("No. {}", i);
        // The two remainders cycle separately: row 7 passes 3 and 3, row 8 passes 0 and 4.
        row->getInChildren<GOS_ItemIcon>()->SetZeniIcon(i % 4, i % 5 + 1);
    }
    board->Finish();
}

void WidgetGallery::AfterProc() {
    // Answering first lets the label below show this call's event rather than the previous one.
    Answer(GM->gBtnID, GM->gBtnValue);
    status->text = fmt::format("{}; top {}; purse {:.0f}", lastEvent, board->Plate()->boardY, counter->dispValue);
}

void WidgetGallery::Answer(gButtonID id, int value) {
    switch (id) {
    case BTN_SELECT: lastEvent = fmt::format("row {}", value); break;
    // `value` indexes ROW_COUNTS, so it must be 0 to 3; tab 2 gives an empty list. Cases that
    // return here leave lastEvent as it was.
    case BTN_WINDOW_BUTTONS: return FillList(ROW_COUNTS[value]);
    case BTN_USE: return dialog->setActive(true);
    case BTN_MENU: return lookPage->setActive(true);
    case BTN_ITS_CHILDLOCK: lastEvent = "too short"; break;
    case BTN_DONE: lastEvent = "held"; break;
    case BTN_EVENT:
        return GP::gEvt->ms_EV_SYSTEM_TALK(Text{"しの", "Shino"}, Text{"おかえりなさい。%w%cごはんに しましょう。%w%F",
                                                                       "Welcome home.%w%cShall we eat?%w%F"});
    // Yes adds 5 to the counter's n_value, then closes the dialog and look page just as the other
    // three buttons do.
    case BTN_YES: counter->SetValue(counter->n_value + 5, 20); [[fallthrough]];
    case BTN_NO:
    case BTN_CLOSE:
    case BTN_BACKSCREEN:
        lastEvent = "closed";
        dialog->setActive(false);
        lookPage->setActive(false);
        break;
    default: break;
    }
}
