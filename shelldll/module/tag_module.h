#pragma once
// VeloTags.so, loaded from the library's own folder for one computation of new names when
// the command reads tags, and freed right after it.
#include <string>

#include "engine/mp3_tags.h"

namespace velorin::shelldll {

class CallContext;

class TagModule {
 public:
  // Loads the module when `needed`; when it cannot be loaded, warns once ("Error loading
  // ...") and reads no tags, so the files that need them show as missing tags.
  TagModule(const CallContext& context, bool needed);
  ~TagModule();
  TagModule(const TagModule&) = delete;
  TagModule& operator=(const TagModule&) = delete;

  TagReader reader() const { return reader_; }
  // Frees the module; the reader then reads no tags.
  void Free();

 private:
  void* handle_ = nullptr;
  TagReader reader_;
};

}  // namespace velorin::shelldll
