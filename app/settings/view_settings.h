#pragma once
// The cache of the window's layout settings ("Settings" key): read whole at start-up,
// kept in memory while the program runs and written whole at exit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace velorin {

struct ScreenSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class ViewSettings {
 public:
  std::optional<std::int32_t> Integer(std::u16string_view name) const;
  void SetInteger(std::u16string_view name, std::int32_t value);
  std::optional<std::u16string> String(std::u16string_view name) const;
  void SetString(std::u16string_view name, std::u16string_view text);

  // Takes the key's values in order: numbers into the integers, texts into the strings,
  // other types skipped. A name of 100 characters or more, or data of more than 1000
  // bytes, ends the reading there (what was read stays). Then the screen check: unless
  // the stored screen size equals `screen`, every integer is dropped, so a window laid
  // out for another screen starts from its defaults; texts such as "Last folder" stay.
  void Load(const SettingsKey& key, ScreenSize screen);
  // Writes every integer and every text into the key (open for writing).
  void Save(SettingsKey& key) const;
  // Records the screen the settings were made on; done just before saving at exit.
  void SetScreen(ScreenSize screen);

  // Value names compare exactly, unlike the store's.
  using Integers = std::map<std::u16string, std::int32_t, std::less<>>;
  using Strings = std::map<std::u16string, std::u16string, std::less<>>;
  const Integers& integers() const { return integers_; }
  const Strings& strings() const { return strings_; }

 private:
  Integers integers_;
  Strings strings_;
};

}  // namespace velorin
