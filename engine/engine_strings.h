#pragma once
// The English texts of the engine's messages and names, by string number. Callers that
// show them load translations by the same numbers.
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

// The text of string `number`; empty for a number the engine does not know.
std::u16string_view EngineString(int number);

}  // namespace velorin
