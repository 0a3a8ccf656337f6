#pragma once
// The numbers of the shell library's texts (translations/VeloDll*.ts).
#include <cstdint>

#include "platform/string_table.h"

namespace velorin::text {

inline constexpr std::int32_t kUnableToRename = 102;
inline constexpr std::int32_t kNoChanges = 103;
inline constexpr std::int32_t kCaption = 104;
inline constexpr std::int32_t kDuplicateNameOne = 107;
inline constexpr std::int32_t kDuplicateNameMany = 108;
inline constexpr std::int32_t kNameExistsOne = 109;
inline constexpr std::int32_t kNameExistsMany = 110;
inline constexpr std::int32_t kEmptyNameOne = 111;
inline constexpr std::int32_t kEmptyNameMany = 112;
inline constexpr std::int32_t kMissingTagOne = 113;
inline constexpr std::int32_t kMissingTagMany = 114;
inline constexpr std::int32_t kMissingPhotoTimeOne = 115;
inline constexpr std::int32_t kMissingPhotoTimeMany = 116;
inline constexpr std::int32_t kInvalidCharacters = 123;
inline constexpr std::int32_t kOpenToSeeProblems = 124;
inline constexpr std::int32_t kRenamingFiles = 130;
inline constexpr std::int32_t kRenamingFile = 131;  // %1: the file's name
inline constexpr std::int32_t kSomeNotRenamed = 132;
inline constexpr std::int32_t kErrorLoading = 133;  // %s: the module's path, %s: the reason
inline constexpr std::int32_t kJournalFailed = 134;
inline constexpr std::int32_t kRenameRunning = 135;
inline constexpr std::int32_t kCancel = 136;
inline constexpr std::int32_t kNameTooLongOne = 137;
inline constexpr std::int32_t kNameTooLongMany = 138;
inline constexpr std::int32_t kChangeTextCaption = 201;
inline constexpr std::int32_t kChangeTextPrompt = 203;
inline constexpr std::int32_t kRenameButton = 205;
inline constexpr std::int32_t kCommonText = 206;     // a box's name for screen readers: %1 of %2
inline constexpr std::int32_t kDifferingPart = 207;  // a mark's name for screen readers

}  // namespace velorin::text

// The library's own (English) texts, made by the build from translations/VeloDll.ts.
const velorin::StringTable& VeloDllTexts();
