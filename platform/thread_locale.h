#pragma once
// Runs a stretch of code under the system's default locale on this thread, and puts the
// thread's previous locale back afterwards (the stand-in for setting a thread locale).
#include <clocale>
#include <locale.h>

namespace velorin {

class SystemLocaleScope {
 public:
  SystemLocaleScope() {
    system_ = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (system_) previous_ = uselocale(system_);
  }
  ~SystemLocaleScope() {
    if (!system_) return;
    uselocale(previous_);
    freelocale(system_);
  }
  SystemLocaleScope(const SystemLocaleScope&) = delete;
  SystemLocaleScope& operator=(const SystemLocaleScope&) = delete;

 private:
  locale_t system_ = static_cast<locale_t>(0);
  locale_t previous_ = static_cast<locale_t>(0);
};

}  // namespace velorin
