#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text.h"
#include "tamlib/event.h"

class MasterTables;

/// Reads the values of a master block, which lie inline in the running eventer.
/// tools/content/master/ writes them in the same order.
class MasterReader {
public:
    explicit MasterReader(TamLib_Event& script) : script(script) {}

    int Value() { return script.readEvent(2); }
    /// Four bytes, of which the script machine keeps the last two.
    int WideValue() { return script.readEvent(4); }
    int Byte() { return static_cast<std::uint8_t>(Value()); }
    int SignedByte() { return static_cast<std::int8_t>(Value()); }
    void Skip(int values) {
        for (int i = 0; i < values; ++i) Value();
    }

    /// The first value of a list's next record; nothing at the negative value that ends the list.
    std::optional<int> Next() {
        const int value = Value();
        return value < 0 ? std::nullopt : std::optional(value);
    }

    std::string String() { return script.readEventString(); }
    std::string Lines() { return WithLineBreaks(String()); }
    /// A text given in Japanese, then in English.
    std::string LocalString() { return Text{String(), String()}; }
    std::string LocalLines() { return WithLineBreaks(LocalString()); }

    /// For records that give their English texts after all the rest: `field` holds the Japanese one so far.
    void EnglishString(std::string& field) { field = Text{field, String()}; }
    void EnglishLines(std::string& field) { field = Text{field, Lines()}; }

private:
    static std::string WithLineBreaks(std::string text) { return replaceAll(std::move(text), "%r", "\n"); }

    TamLib_Event& script;
};

// One for each MasterBlock.
void LoadPlacePatterns(MasterTables& tables, MasterReader& in);
void LoadGoods(MasterTables& tables, MasterReader& in);
void LoadFinds(MasterTables& tables, MasterReader& in);
void LoadDuties(MasterTables& tables, MasterReader& in);
void LoadCharacters(MasterTables& tables, MasterReader& in);
void LoadItems(MasterTables& tables, MasterReader& in);
void LoadBattle(MasterTables& tables, MasterReader& in);
void LoadEvents(MasterTables& tables, MasterReader& in);
