// Which language module the library loads, and where its texts come from.
#include "platform/language_module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "shelldll/core/library_texts.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

// The German module of this build, copied into a test folder under the names a
// language search looks for.
class LanguageSearch : public ::testing::Test {
 protected:
  // The contents are German whatever the file is called, so the tests with other names check which
  // file was loaded and not its texts.
  void Place(const std::string& fileName) {
    const char* bin = std::getenv("VELORIN_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "VeloDllDEU.so", dir.root() / fileName);
  }
  // Ends with a slash because the tests expect the module's file name to follow it directly.
  std::string Folder() const { return dir.root().string() + "/"; }
  // Joins the reported lines in the order they come, with the line breaks they already carry, so
  // one comparison covers both the search and its result.
  std::string Load(LanguageModule& module, const LanguageEnvironment& environment) {
    std::string lines;
    module.Load("VeloDll", environment, [&](std::string_view line) { lines += line; });
    return lines;
  }

  TempFolder dir;
};

TEST_F(LanguageSearch, aLocalModuleWinsWhateverTheLanguages) {
  Place("VeloDllLOC.so");
  Place("VeloDllFRA.so");
  LanguageModule module(VeloDllTexts(), Folder());
  const std::string lines = Load(module, {"fr_FR", "", "", "fr_FR.UTF-8"});
  EXPECT_EQ(module.loadedFile(), Folder() + "VeloDllLOC.so");
  // There is no "Lang:" line: the LOC file is found before any language is looked at.
  EXPECT_EQ(lines, "Loaded: " + Folder() + "VeloDllLOC.so\n");
}

TEST_F(LanguageSearch, twoKindsOfGermanAreOneLanguage) {
  Place("VeloDllDEU.so");
  LanguageModule module(VeloDllTexts(), Folder());
  const std::string lines = Load(module, {"de_DE:de_AT", "", "", "de_AT.UTF-8"});
  // Both entries reduce to primary language 7, which is listed and reported once.
  EXPECT_EQ(module.languages(), std::vector<std::int32_t>{7});
  EXPECT_EQ(lines, "Lang: 7\nLoaded: " + Folder() + "VeloDllDEU.so\n");
  EXPECT_EQ(module.Text(text::kCancel), u"Abbrechen");
}

TEST_F(LanguageSearch, englishHasNoModuleSoTheNextLanguageIsLoaded) {
  Place("VeloDllFRA.so");
  LanguageModule module(VeloDllTexts(), Folder());
  const std::string lines = Load(module, {"en_GB:fr_FR", "", "", ""});
  EXPECT_EQ(module.languages(), (std::vector<std::int32_t>{9, 12}));
  // The numbers are written in hexadecimal, so 12 appears as "c". English is reported although no
  // module belongs to it, and the search goes on to French.
  EXPECT_EQ(lines, "Lang: 9\nLang: c\nLoaded: " + Folder() + "VeloDllFRA.so\n");
}

TEST_F(LanguageSearch, withoutAModuleTheOwnTextsAreUsed) {
  LanguageModule module(VeloDllTexts(), Folder());
  Load(module, {"", "", "", "de_DE.UTF-8"});
  EXPECT_EQ(module.loadedFile(), "");
  EXPECT_EQ(module.Text(text::kCancel), u"Cancel");
  // An id that no text has gives an empty text.
  EXPECT_EQ(module.Text(99999), u"");
}

TEST_F(LanguageSearch, aFileThatIsNoLanguageModuleIsSkipped) {
  // LOC comes first in the search, so this file is tried before the German one. It cannot be
  // loaded, and that must not end the search.
  dir.File("VeloDllLOC.so", "not a shared object");
  Place("VeloDllDEU.so");
  LanguageModule module(VeloDllTexts(), Folder());
  Load(module, {"de", "", "", ""});
  EXPECT_EQ(module.loadedFile(), Folder() + "VeloDllDEU.so");
}

TEST(UiLanguages, localeNamesGivePrimaryLanguages) {
  struct Case {
    const char* name;
    std::int32_t primary;
  };
  // Region, encoding and modifier are cut off, "-" separates as "_" does, and case does not count.
  // C, POSIX, an empty name and an unknown language give 0.
  const Case cases[] = {
      {"de_AT.UTF-8@euro", 7}, {"fr", 12}, {"pt-BR", 22}, {"EN_us", 9}, {"C", 0}, {"POSIX", 0}, {"", 0}, {"xx_YY", 0}};
  for (const Case& c : cases) EXPECT_EQ(PrimaryLanguageOf(c.name), c.primary) << c.name;
}

TEST(UiLanguages, languageListComesBeforeTheFirstLocaleVariableSet) {
  // C stands for no language and drops out of the list, leaving 29 and 7. Of the three single
  // names only the first one set counts, so French follows while Italian and Spanish are ignored.
  EXPECT_EQ(PreferredLanguages({"sv:C:de", "fr_FR", "it_IT", "es_ES"}), (std::vector<std::int32_t>{29, 7, 12}));
  EXPECT_EQ(PreferredLanguages({"", "", "it_IT", "es_ES"}), std::vector<std::int32_t>{16});
  EXPECT_EQ(PreferredLanguages({"", "", "", ""}), std::vector<std::int32_t>{});
}

}  // namespace
}  // namespace velorin
