/*
 * Chooses one translated shared object at run time and answers text lookups from it, falling back
 * to the owner's table. TryLoad sets the handle, table and file name together, and only once all
 * its steps have succeeded. The table comes from the loaded object, so Free drops the pointer
 * along with the handle; Text returns copies, which outlive both.
 */
#include "platform/language_module.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

namespace velorin {
namespace {

using TableFunction = const StringTable* (*)();

std::string Hex(std::int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(number));
  return text;
}

}  // namespace

LanguageModule::LanguageModule(const StringTable& ownTable, std::string ownFolder)
    : ownTable_(ownTable), ownFolder_(std::move(ownFolder)) {}

LanguageModule::~LanguageModule() { Free(); }

bool LanguageModule::TryLoad(const std::string& file) {
  // By its full path only: a search path could bring in another module of that name.
  if (file.empty() || file.front() != '/') return false;
  // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL keeps
  // the module's symbols from serving later loads.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  const auto function = reinterpret_cast<TableFunction>(dlsym(handle, kStringTableSymbol));
  const StringTable* table = function != nullptr ? function() : nullptr;
  if (table == nullptr) {
    dlclose(handle);
    return false;
  }
  handle_ = handle;
  table_ = table;
  loadedFile_ = file;
  return true;
}

void LanguageModule::Load(std::string_view baseName, const LanguageEnvironment& environment,
                          const std::function<void(std::string_view)>& diagnostics) {
  Free();
  const auto tell = [&](const std::string& line) {
    if (diagnostics) diagnostics(line);
  };
  const std::string base = ownFolder_ + std::string(baseName);
  // This early return leaves the language list empty, as Free has just cleared it.
  if (!ownFolder_.empty() && TryLoad(base + "LOC.so")) {
    tell("Loaded: " + loadedFile_ + "\n");
    return;
  }
  for (const std::int32_t language : PreferredLanguages(environment)) {
    // The low ten bits drop the regional part: 0x0407 and 0x0807 both give 7, so the second is
    // skipped as a duplicate and the first keeps its place in the order.
    const std::int32_t primary = language & 0x3ff;
    if (std::find(languages_.begin(), languages_.end(), primary) != languages_.end()) continue;
    languages_.push_back(primary);
    tell("Lang: " + Hex(primary) + "\n");
  }
  if (ownFolder_.empty()) return;
  for (const std::int32_t language : languages_) {
    const std::string_view code = LanguageModuleCode(language);
    if (code.empty()) continue;
    if (TryLoad(base + std::string(code) + ".so")) {
      tell("Loaded: " + loadedFile_ + "\n");
      return;
    }
  }
}

void LanguageModule::Free() {
  // Clearing the handle afterwards lets the destructor run after an explicit Free without closing
  // twice.
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
  table_ = nullptr;
  loadedFile_.clear();
  languages_.clear();
}

std::u16string LanguageModule::Text(std::int32_t number) const {
  if (table_ != nullptr) {
    const std::u16string_view text = LookUpText(*table_, number);
    // An empty translation counts as missing.
    if (!text.empty()) return std::u16string(text);
  }
  return std::u16string(LookUpText(ownTable_, number));
}

}  // namespace velorin
