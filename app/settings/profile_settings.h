#pragma once
// The "Options" values of the user store, read and written one at a time at the moment
// they are used, so other processes (the context-menu extension) see each change at once.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace velorin {

class ProfileSettings {
 public:
  explicit ProfileSettings(const SettingsStore& store) : store_(store) {}

  // A number value; `fallback` when it is missing or not a number.
  std::int32_t Integer(std::u16string_view name, std::int32_t fallback) const;
  // A text value; `fallback` when it is missing or not a text.
  std::u16string String(std::u16string_view name, std::u16string_view fallback = {}) const;
  // False when the value could not be written.
  bool WriteInteger(std::u16string_view name, std::int32_t value) const;
  bool WriteString(std::u16string_view name, std::u16string_view text) const;

  const SettingsStore& store() const { return store_; }

 private:
  const SettingsStore& store_;
};

}  // namespace velorin
