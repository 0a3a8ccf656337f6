/*
 * Opens the options key anew for each call and keeps no value between calls. A read returns the
 * fallback when the key, the value or the expected type is missing; a write reports success only
 * when both setting the value and closing the key succeeded.
 */
#include "app/settings/profile_settings.h"

#include "commands/settings_keys.h"

namespace velorin {

std::int32_t ProfileSettings::Integer(std::u16string_view name, std::int32_t fallback) const {
  auto key = store_.OpenKey(settings_keys::kOptions, KeyAccess::Read);
  if (!key) return fallback;
  const auto value = key->QueryValue(name);
  if (!value) return fallback;
  const auto number = value->Dword();
  // The number is stored unsigned, and the cast restores the sign: -1 is written as 4294967295 and
  // read back as -1.
  return number ? static_cast<std::int32_t>(*number) : fallback;
}

std::u16string ProfileSettings::String(std::u16string_view name, std::u16string_view fallback) const {
  auto key = store_.OpenKey(settings_keys::kOptions, KeyAccess::Read);
  if (!key) return std::u16string(fallback);
  const auto value = key->QueryValue(name);
  if (!value) return std::u16string(fallback);
  auto text = value->Text();
  return text ? std::move(*text) : std::u16string(fallback);
}

bool ProfileSettings::WriteInteger(std::u16string_view name, std::int32_t value) const {
  auto key = store_.CreateKey(settings_keys::kOptions);
  if (!key) return false;
  const bool written = key->SetDword(name, static_cast<std::uint32_t>(value));
  // Close() stands first so that it runs even when the value was not set; the other order would
  // skip it.
  return key->Close() && written;
}

bool ProfileSettings::WriteString(std::u16string_view name, std::u16string_view text) const {
  auto key = store_.CreateKey(settings_keys::kOptions);
  if (!key) return false;
  const bool written = key->SetString(name, text);
  return key->Close() && written;
}

}  // namespace velorin
