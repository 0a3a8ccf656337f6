#pragma once
// The translated texts of a module: loads the language module that belongs next to it
// ("VeloDllLOC.so", else "VeloDllDEU.so" for a German user, ...) and looks texts up there,
// or in the module's own table.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_table.h"
#include "platform/ui_languages.h"

namespace velorin {

class LanguageModule {
 public:
  // `ownTable`: the owning module's texts (English). `ownFolder`: its folder, ending in "/".
  LanguageModule(const StringTable& ownTable, std::string ownFolder);
  ~LanguageModule();
  LanguageModule(const LanguageModule&) = delete;
  LanguageModule& operator=(const LanguageModule&) = delete;

  // Looks for base + "LOC.so" first, which wins whatever the languages, then for base +
  // the code of each preferred language in order; stops at the first that loads. Writes
  // the "Lang: " line of each language and the "Loaded: " line of the module loaded to
  // `diagnostics`.
  void Load(std::string_view baseName, const LanguageEnvironment& environment,
            const std::function<void(std::string_view)>& diagnostics);
  void Free();

  // The text of `number` from the loaded language module; from the own table when none
  // is loaded or it lacks the text (a translation that lags behind shows English rather
  // than an empty label); empty when neither has it.
  std::u16string Text(std::int32_t number) const;

  const std::vector<std::int32_t>& languages() const { return languages_; }
  // The full path of the loaded language module; empty when none is loaded.
  const std::string& loadedFile() const { return loadedFile_; }
  // The loaded language module's table; nullptr when none is loaded.
  const StringTable* table() const { return table_; }

 private:
  bool TryLoad(const std::string& file);

  const StringTable& ownTable_;
  std::string ownFolder_;
  void* handle_ = nullptr;
  const StringTable* table_ = nullptr;
  std::string loadedFile_;
  std::vector<std::int32_t> languages_;
};

}  // namespace velorin
