/*
 * Holds named integers and texts in two maps between reading a settings key and writing it back.
 * Load passes the values through the setters and may then empty the integers; Save copies both
 * maps out. SetScreen has to come before Save, or the next Load may find no matching screen size
 * and drop the integers.
 */
#include "app/settings/view_settings.h"

#include "app/settings/settings_names.h"

namespace velorin {
namespace {

// The sizes the settings were always read with: longer names or data end the reading.
constexpr std::size_t kMaxNameUnits = 99;
constexpr std::size_t kMaxDataBytes = 1000;

}  // namespace

std::optional<std::int32_t> ViewSettings::Integer(std::u16string_view name) const {
  const auto found = integers_.find(name);
  if (found == integers_.end()) return std::nullopt;
  return found->second;
}

void ViewSettings::SetInteger(std::u16string_view name, std::int32_t value) {
  integers_.insert_or_assign(std::u16string(name), value);
}

std::optional<std::u16string> ViewSettings::String(std::u16string_view name) const {
  const auto found = strings_.find(name);
  if (found == strings_.end()) return std::nullopt;
  return found->second;
}

void ViewSettings::SetString(std::u16string_view name, std::u16string_view text) {
  strings_.insert_or_assign(std::u16string(name), std::u16string(text));
}

void ViewSettings::Load(const SettingsKey& key, ScreenSize screen) {
  for (std::size_t index = 0;; ++index) {
    const auto value = key.EnumValue(index);
    // The missing value that ends the enumeration is tested first, as the sizes are read through
    // it.
    if (!value || value->name.size() > kMaxNameUnits || value->data.size() > kMaxDataBytes) break;
    if (value->type == ValueType::Dword) {
      // The cast keeps the bits: 0xFFFFFFF8 becomes -8, and the cast in Save turns it back.
      if (const auto number = value->Dword()) SetInteger(value->name, static_cast<std::int32_t>(*number));
    } else if (value->type == ValueType::Sz) {
      if (const auto text = value->Text()) SetString(value->name, *text);
    }
  }
  const auto width = Integer(names::kScreenWidth);
  const auto height = Integer(names::kScreenHeight);
  if (!width || !height || *width != screen.width || *height != screen.height) integers_.clear();
}

void ViewSettings::Save(SettingsKey& key) const {
  // Values are set but none deleted, so a number dropped by Load stays in the key until one of the
  // same name replaces it.
  for (const auto& [name, value] : integers_) key.SetDword(name, static_cast<std::uint32_t>(value));
  for (const auto& [name, text] : strings_) key.SetString(name, text);
}

void ViewSettings::SetScreen(ScreenSize screen) {
  SetInteger(names::kScreenWidth, screen.width);
  SetInteger(names::kScreenHeight, screen.height);
}

}  // namespace velorin
