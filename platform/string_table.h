#pragma once
// Numbered texts of a module: the stand-in for string resources. Every module carries its
// own table (English); a language module is a shared object that exports one table of the
// same kind under kStringTableSymbol. Tables are made by the build from the translation
// files, never written by hand.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velorin {

struct StringTableEntry {
  std::int32_t number;
  const char16_t* text;  // zero-ended
};

// Entries sorted by number, each number once.
struct StringTable {
  const StringTableEntry* entries;
  std::size_t count;
};

// The name under which a language module exports `const StringTable*`.
inline constexpr const char* kStringTableSymbol = "velorin_string_table";

// The text of `number`, or an empty text when the table has none.
std::u16string_view LookUpText(const StringTable& table, std::int32_t number);

// The rename list's and the engine's messages are English of their own; a program that
// shows them in another language names its loaded language module's table here, once at
// start-up before any thread reads a text (nullptr again before that module is freed).
// velorin-cli and the shell library set none, so their messages stay English.
void SetLayerTranslation(const StringTable* table);
// The translation of text `number` when a table is set and has it, else `english`.
std::u16string_view LayerText(std::int32_t number, std::u16string_view english);

}  // namespace velorin
