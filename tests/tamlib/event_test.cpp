/*
 * Builds small event files in memory and plays them on a machine whose game commands write into a
 * text trace. Code encodes commands, Assemble packs named scripts into one file, and EventTest
 * loads that file, starts its first script and turns the playing frames into a string such as
 * "2..1.". A digit in the trace is a mark that was reached and a dot closes a frame, so one
 * comparison checks both order and timing. The variables and flags belong to the fixture and keep
 * their values from one run to the next within a test.
 */
#include "tamlib/library_test.h"

namespace {

/// Bytecode written by hand.
struct Code {
    Bytes bytes;

    // Grows the buffer first, then writes into the new tail. It returns a reference to the same
    // object, so a chain on a temporary Code must be copied, as the script lists do, before the
    // full expression ends.
    Code& number(int value, int width) {
        bytes.resize(bytes.size() + width);
        ByteCodec::ConnectWrite(value, bytes, bytes.count() - width, width);
        return *this;
    }
    Code& byte(int value) { return number(value, 1); }
    Code& word(int value) { return number(value, 2); }
    Code& wide(int value) { return number(value, 4); }
    Code& append(const auto& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // Strings inside the code carry a two-byte length counted in bytes, unlike the script names in
    // the file head, which end at a newline.
    Code& text(const std::string& value) { return word(static_cast<int>(value.size())).append(value); }

    /// A game command that only leaves its number in the trace.
    Code& mark(int value) { return word(EV_PROGRAM).word(value); }
    // The last word is a flag condition. Flag 0 always holds, so the default starts the event
    // unconditionally.
    Code& start(int command, const std::string& name, int flag = 0) {
        return word(command).text("").text(name).word(flag);
    }
    Code& finish() { return word(EV_FINISH); }
};

struct Script {
    std::string name;
    List<Code> blocks;
};

// Layout: a count byte, the names each ended by a newline, one six-byte directory entry per
// script, then the records. A record holds its block count, the start of each block within the
// code, and the code itself.
Bytes Assemble(const List<Script>& scripts) {
    Code head, directory, records;
    head.byte(scripts.count());
    for (const Script& script : scripts) {
        Code record, code;
        record.word(script.blocks.count());
        for (const Code& block : script.blocks) {
            record.word(code.bytes.count());
            code.append(block.bytes);
        }
        record.append(code.bytes);
        head.append(script.name + "\n");
        // Offsets count from the newline of the last name, hence the leading 1. With two scripts
        // the first record lies at 1 + 6 * 2 = 13.
        directory.wide(1 + 6 * scripts.count() + records.bytes.count()).word(record.bytes.count());
        records.append(record.bytes);
    }
    return head.append(directory.bytes).append(records.bytes).bytes;
}

struct TracingEvent final : TamLib_Event {
    bool gameEvent(int nowEvent) override {
        // The command number has already been read, so only the two-byte operand is fetched here.
        if (nowEvent == EV_PROGRAM) trace += std::to_string(readEvent(2));
        return nowEvent != EV_PROGRAM;
    }
    std::string trace;
};

class EventTest : public LibraryTest {
protected:
    EventTest() {
        // The machine works on the fixture's own t, p and flags, which lets a test read results
        // from them directly.
        mes->init(g, 3, 0, 0, 0, 76);
        machine->init(gSys, mes, 5, t, p, flags, lists);
    }

    /// Starts the first of the scripts.
    int start(const List<Script>& scripts) {
        // Every call loads under the same name, so the new contents must replace those of the run
        // before.
        machine->openEventFile("file", Assemble(scripts));
        return machine->setEventer("file", scripts[0].name);
    }
    /// The marks that were reached, with a dot for the end of each frame.
    std::string run(int maxFrames = 12) {
        machine->trace.clear();
        // The dot is added only if playAll still counted an eventer. The frame in which the last
        // one finishes still gets its dot, the empty one after it does not. maxFrames stops
        // scripts that never end.
        for (int frame = 0; frame < maxFrames && machine->playAll() > 0; ++frame) machine->trace += '.';
        return machine->trace;
    }
    std::string run(const List<Script>& scripts) {
        start(scripts);
        return run();
    }

    ScriptInts t, p;
    FlagWords flags;
    SelectLists lists;
    Ref<TamLib_Message> mes = host->add<TamLib_Message>();
    Ref<TracingEvent> machine = host->add<TracingEvent>();
};

} // namespace

TEST(EventFile, CountsOffsetsFromTheLastNameAndTakesTheLaterOfTwins) {
    // The first twin points to offset 99, beyond the data. The second points to 13, counted from
    // the newline at index 4, so its six-byte record starts at index 17.
    Bytes bytes{2, 'A', '\n', 'A', '\n', 0, 0, 0, 99, 0, 9, 0, 0, 0, 13, 0, 6, 0, 1, 0, 0, 7, 8};
    const EventerRecord record = EventFile(bytes).find("A").value();
    EXPECT_EQ(record.blockAdress, std::vector{0});
    EXPECT_EQ(record.code, (Bytes{7, 8}));
    EXPECT_FALSE(EventFile(bytes).find("B"));

    // One byte less cuts the record short of its stated length. The file below it promises two
    // names but holds one.
    bytes.pop_back();
    EXPECT_THROW(EventFile(bytes).find("A"), CodecError);
    EXPECT_THROW(EventFile(Bytes{2, 'A', '\n'}), CodecError);
}

TEST_F(EventTest, FlowAndTiming) {
    // EV_NULL ends the frame, so this script plays for two frames, which shows whether its starter
    // waits for it.
    const Script sub{"sub", {Code().mark(2).word(EV_NULL).finish()}};
    const Script relay{"relay", {Code().start(EV_CHANGE_EVENT, "sub")}};
    // Jumps and calls name a block and a flag, and a negative flag asks for one that is not set.
    // With flag 7 clear, the jump on 7 falls through to mark 1 and the one on -7 goes to block 1,
    // giving "13.". EV_BACK_BLOCK without a caller restarts the block: "11." marks once, sets flag
    // 9, restarts, marks again and then jumps to the finish. A started event runs beside its
    // starter ("12.."), a sub event holds it until the end ("2..1."), even when it changes into
    // another event on the way.
    const struct {
        List<Code> blocks;
        std::string trace;
    } cases[] = {
        {{Code().word(EV_WAIT).word(3).mark(1).finish()}, "....1."},
        {{Code().word(EV_WAIT).word(0).word(EV_WAIT).word(-1).mark(1).finish()}, "1."},
        {{Code().word(EV_QUAKE).mark(1).finish()}, ".1."},
        {{Code().word(EV_JUMP).byte(1).word(7).mark(1).word(EV_JUMP).byte(1).word(-7).mark(2), Code().mark(3).finish()},
         "13."},
        {{Code().word(EV_CALL_BLOCK).byte(1).word(0).mark(2).finish(), Code().mark(1).word(EV_BACK_BLOCK)}, "12."},
        {{Code().mark(1).word(EV_JUMP).byte(1).word(9).word(EV_EF_ON).word(9).word(EV_BACK_BLOCK), Code().finish()},
         "11."},
        {{Code().word(EV_CHECK_NUMBER).word(2).byte(2).byte(1), Code().mark(1), Code().mark(2).finish()}, "2."},
        {{Code().start(EV_START_EVENT, "sub").mark(1).finish()}, "12.."},
        {{Code().start(EV_START_SUB_EVENT, "sub").mark(1).finish()}, "2..1."},
        {{Code().start(EV_START_SUB_EVENT, "sub", 7).mark(1).finish()}, "1."},
        {{Code().start(EV_START_SUB_EVENT, "relay").mark(1).finish()}, "2..1."},
        {{Code().start(EV_CHANGE_EVENT, "sub", 7).mark(1).finish()}, "."},
    };
    // Flags stay set between the cases: flag 9 remains on after its case, and the later ones rely
    // on flag 7 being clear.
    for (const auto& [blocks, trace] : cases) EXPECT_EQ(run({{"main", blocks}, sub, relay}), trace);
}

TEST_F(EventTest, RunsACompiledScript) {
    EXPECT_EQ(machine->GetEventNameList("Events/test_machine"), (List<std::string>{"COUNT"}));
    machine->setEventer("Events/test_machine", "COUNT");
    run(30);
    EXPECT_EQ(machine->getPlayingCount(), 0);
    EXPECT_EQ(t[0], 3);
    EXPECT_EQ(p[1], -2);
}

TEST_F(EventTest, VariablesKeepSixteenBitsAndAreClamped) {
    Code code;
    // Only the low sixteen bits are kept, with their sign: 0x00010005 becomes 5 and 0x8000 becomes
    // -32768.
    code.word(EV_SET_INT).word(0).wide(0x00010005).word(EV_SET_PLAYER).word(1).wide(0x00008000);
    code.word(EV_SET_PTOI).word(1).word(1).word(EV_SET_ITOP).word(2).word(0);
    // The sum is clamped to the two limits that follow: 5 + 8 = 13 becomes 10, and 5 - 20 = -15
    // becomes -3.
    code.word(EV_ADD_INT).word(0).wide(8).wide(0).wide(10).word(EV_ADD_PLAYER).word(2).wide(-20).wide(-3).wide(10);
    // A value inside the limits, ends included, jumps to the block. The -3 is outside 0 to 9, so
    // mark 1 is reached; the 10 is just inside 0 to 10, so mark 2 is skipped.
    code.word(EV_CHECK_PLAYER).word(2).wide(0).wide(9).byte(1).mark(1);
    code.word(EV_CHECK_INT).word(0).wide(0).wide(10).byte(1).mark(2);
    EXPECT_EQ(run({{"main", {code, Code().finish()}}}), "1.");
    EXPECT_EQ((std::vector{t[0], t[1], p[2]}), (std::vector{10, -32768, -3}));
}

TEST_F(EventTest, FlagsOutOfRangeOrLockedAreNotWritten) {
    // Flag 31 is the top bit of the first word, so that word becomes INT32_MIN. 6399 is the last
    // flag that can be written.
    for (const int flag : {31, 6399, 6400, -1}) machine->ms_EV_EF_ON(flag);
    EXPECT_EQ(flags[0], INT32_MIN);
    EXPECT_TRUE(machine->checkFlag(6399) && machine->checkFlag(0) && machine->checkFlag(-6400));
    EXPECT_FALSE(machine->checkFlag(6400) || machine->checkFlag(-31));
    machine->isDisableChangeFlag = true;
    machine->ms_EV_EF_OFF(31);
    EXPECT_TRUE(machine->checkFlag(31));
}

TEST_F(EventTest, ATapWaitHoldsUntilTheBackKeyAndNothingWaitsInASkip) {
    const List<Script> script{
        {"main", {Code().word(EV_WAIT_TAP).mark(1).word(EV_WAIT).word(99).word(EV_WAIT_TAP).finish()}}};
    start(script);
    EXPECT_EQ(run(3), "...");
    running.input.pressBackKey();
    runFrames();
    // The script goes on where the last run left it. The frame that sees the key still ends at the
    // wait, and mark 1 follows in the next.
    EXPECT_EQ(run(3), ".1..");
    machine->isSkipEventNow = true;
    EXPECT_EQ(run(), ".");
}

TEST_F(EventTest, WithNoFreeSlotNothingStartsAndNobodyWaitsForIt) {
    // Without a caller EV_BACK_BLOCK starts the block over, so this script keeps its slot for
    // good.
    const Script idle{"idle", {Code().word(EV_NULL).word(EV_BACK_BLOCK)}};
    start({{"main", {Code().start(EV_START_SUB_EVENT, "idle").mark(1).finish()}}, idle});
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(machine->setEventer("file", "idle"), slot);
    // Bit 0 of the mask holds back the main script, so only the five idle ones are played and
    // counted.
    EXPECT_EQ(machine->playAll(0b1), 5);
    EXPECT_EQ(machine->trace, "");
    EXPECT_EQ(run(1), "1.");
}

TEST_F(EventTest, EndingEverythingForgetsTheSubEventAndTheWalls) {
    const List<Script> scripts{{"main", {Code().start(EV_START_SUB_EVENT, "sub").mark(1).finish()}},
                               {"sub", {Code().mark(2).word(EV_NULL).finish()}}};
    // Walls are kept by slot, and start returns the slot of the main script.
    const NodeRef wall = machine->eventWall[start(scripts)] = SceneNode::create("wall");
    run(1);
    machine->finishAll();
    EXPECT_TRUE(wall->isDying());
    EXPECT_EQ(run(scripts), "2..1.");
}

TEST_F(EventTest, ABadCommandIsLoggedAndEndsOnlyItsEventer) {
    // Among these are a jump to a block that does not exist, a block that calls itself without
    // end, variable numbers 32 and -1, a text shorter than its stated length, and code that ends
    // without a finish.
    const Code bad[] = {
        Code().word(EV_JUMP).byte(1).word(0),     Code().word(EV_CALL_BLOCK).byte(0).word(0),
        Code().word(EV_SET_INT).word(32).wide(1), Code().word(EV_SET_ITOI).word(0).word(-1),
        Code().word(EV_CHECK_NUMBER).word(0),     Code().word(EV_TALK).word(500),
        Code().word(EV_SELECT).byte(0),           Code().word(EV_ACTIVE_LIST).byte(0),
        Code().word(EV_DELETE_LIST).byte(0),      Code(),
    };
    for (const Code& code : bad) {
        // The starter has had its turn when the bad event ends, so it reaches its mark one frame
        // later.
        EXPECT_EQ(run({{"main", {Code().start(EV_START_SUB_EVENT, "bad").mark(1).finish()}}, {"bad", {code}}}), ".1.");
        EXPECT_EQ(logging::takeFailures().size(), 1u);
        EXPECT_EQ(machine->activeList, TamLib_Event::NO_LIST);
    }
    EXPECT_EQ(machine->setEventer("file", "unlisted"), -1);
    EXPECT_EQ(machine->setEventer("Events/missing", "main"), -1);
    EXPECT_EQ(logging::takeFailures().size(), 2u);
}

TEST_F(EventTest, EnglishLoadsItsVariantOnceAndAnyFinishClosesTheTalk) {
    setCurrentLanguage(Language::English);
    // These two names have no English variant and must come back unchanged.
    for (const char* same : {"Events/evt00_data", "Events/evt02at_event"})
        EXPECT_EQ(machine->CheckLangageFile(same), same);
    // Only the name with the added "_e" is loaded, while the start below asks for the plain one.
    // The change to "talk" must find the same file without adding the ending twice.
    machine->openEventFile("Events/evt01_quest_e",
                           Assemble({{"main", {Code().start(EV_CHANGE_EVENT, "talk")}},
                                     {"talk", {Code().word(EV_TALK).text("Dog").text("Woof").finish()}}}));
    machine->messageObj = SceneNode::create("window");
    machine->setEventer("Events/evt01_quest", "main");
    run(1);
    EXPECT_EQ(mes->title, "Dog");
    EXPECT_EQ(machine->messagePlayEventer, 1);
    run();
    // The text holds no closing command, so it is the end of the eventer that closes the window.
    EXPECT_FALSE(mes->isDraw || machine->hasMessageWindow());
}
