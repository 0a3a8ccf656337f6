#pragma once
// The engine's messages and names, by string number: English here, translated by number.
#include <string_view>

namespace velorin {

namespace engine_string {
inline constexpr int kBadFileNameCharacters = 5032;
inline constexpr int kStrayCloseBracket = 5033;
inline constexpr int kStrayOpenBracket = 5034;
inline constexpr int kBadFolderCommand = 5035;
inline constexpr int kBadSizeCommand = 5036;
inline constexpr int kBadDateCommand = 5037;
inline constexpr int kNoClosingBracket = 5038;
inline constexpr int kBadNumberCommand = 5039;
inline constexpr int kBadMp3Command = 5046;
inline constexpr int kUnknownMp3Tag = 5047;
inline constexpr int kBadNamePartCommand = 5158;
inline constexpr int kFirstItemKindName = 5175;  // 5175..5181, in AutoTextItemKind order
}  // namespace engine_string

// The text of string `number`, translated when the program has set a translation
// (SetLayerTranslation), else English; empty for a number the engine does not know.
std::u16string_view EngineString(int number);
// The English of the same, whatever is set.
std::u16string_view EnglishEngineString(int number);

}  // namespace velorin
