// The settings the program keeps: the view settings cache with its screen check and
// reading limits, the recent folders, the rename list's column settings, the rename
// types' saved values, and the string table they are shown with.
#include <QTest>
#include <span>

#include "app/commandpanel/rename_type_values.h"
#include "app/listview/column_settings.h"
#include "app/main/command_table.h"
#include "app/settings/profile_settings.h"
#include "app/settings/recent_folder_list.h"
#include "app/settings/settings_names.h"
#include "app/settings/view_settings.h"
#include "app/strings/plural_forms.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/tests/app_test_support.h"
#include "commands/settings_keys.h"
#include "engine/command_text.h"

namespace velorin::testing {
namespace {

// The same size is written by hand as dwords in readingSkipsOtherTypesAndStopsAtOversizedValues.
// Change one without the other and the integers are dropped on loading, so that test no longer
// finds its "Before" value.
constexpr ScreenSize kScreen{1920, 1080};

// A missing key yields a default-built ViewSettings and no error. A test that checks only for
// absent values would therefore pass on an empty store too, so each caller also checks for one
// value that must be there.
ViewSettings LoadSettings(const SettingsStore& store, ScreenSize screen = kScreen) {
  ViewSettings settings;
  auto key = store.OpenKey(settings_keys::kSettings, KeyAccess::Read);
  if (key) settings.Load(*key, screen);
  return settings;
}

}  // namespace

// Qt Test runs each private slot as a test and takes the rows for a slot from the one with the
// same name plus _data. The class has no members, and every test that needs a store makes its own
// TestHome, so no test builds on what another one saved.
class SettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One saved set is loaded twice: for the same screen everything returns, for another screen the
  // integers are dropped and the strings stay.
  void viewSettingsRoundTripOnTheSameScreen() {
    TestHome home;
    const SettingsStore store = home.Store();
    ViewSettings settings;
    settings.SetInteger(names::kBrowserWidth, 280);
    // A negative position must survive the trip through the store as -8 and not return as a large
    // unsigned number.
    settings.SetInteger(u"AppWin left", -8);
    settings.SetString(names::kLastFolder, u"/home/me/Pictures/");
    settings.SetScreen(kScreen);
    {
      // The block ends the key's life before LoadSettings opens the same key for reading, and the
      // checked Close makes a failed write show up here instead of as a wrong value below.
      auto key = store.CreateKey(settings_keys::kSettings);
      settings.Save(*key);
      QVERIFY(key->Close());
    }
    const ViewSettings loaded = LoadSettings(store);
    QCOMPARE(loaded.Integer(names::kBrowserWidth), std::optional<std::int32_t>(280));
    QCOMPARE(loaded.Integer(u"AppWin left"), std::optional<std::int32_t>(-8));
    QCOMPARE(loaded.String(names::kLastFolder), std::optional<std::u16string>(u"/home/me/Pictures/"));
    // Names compare exactly in the cache.
    QVERIFY(!loaded.Integer(u"browser width"));

    // Positions and widths mean nothing on a screen of another size, so not one integer may be
    // left, while the last folder does not depend on the screen.
    const ViewSettings elsewhere = LoadSettings(store, {1280, 1024});
    QVERIFY(elsewhere.integers().empty());
    QCOMPARE(elsewhere.String(names::kLastFolder), std::optional<std::u16string>(u"/home/me/Pictures/"));
  }

  // The order of the writes is the test. "Before" follows the binary value and is found, so a
  // value of another type is only passed over; "After" follows the long text and is lost, so the
  // long text ends the reading.
  void readingSkipsOtherTypesAndStopsAtOversizedValues() {
    TestHome home;
    const SettingsStore store = home.Store();
    {
      auto key = store.CreateKey(settings_keys::kSettings);
      // These two stand in for SetScreen, as the key is filled without a ViewSettings. Without a
      // matching size "Before" would be missing for the wrong reason.
      key->SetDword(names::kScreenWidth, 1920);
      key->SetDword(names::kScreenHeight, 1080);
      const std::uint8_t bytes[] = {1, 2, 3};
      key->SetValue(u"Binary", ValueType::Binary, bytes);
      key->SetDword(u"Before", 1);
      key->SetString(u"Long text", std::u16string(600, u'x'));  // 1,202 bytes with its zero
      key->SetDword(u"After", 2);
      QVERIFY(key->Close());
    }
    const ViewSettings loaded = LoadSettings(store);
    QCOMPARE(loaded.Integer(u"Before"), std::optional<std::int32_t>(1));
    QVERIFY(!loaded.Integer(u"Binary"));
    QVERIFY(!loaded.String(u"Long text"));
    // "After" is as plain a number as "Before", so its absence can only come from its place behind
    // the long text.
    QVERIFY(!loaded.Integer(u"After"));
  }

  void recentFoldersKeepTheLastOnesFirst() {
    TestHome home;
    const SettingsStore store = home.Store();
    RecentFolderList list(3);
    // With room for three, the list goes /a, then /b /a, then /c /b /a. The second /b moves to the
    // front without a duplicate, giving /b /c /a, and /d pushes out /a, leaving /d /b /c.
    for (const char16_t* folder : {u"/a", u"/b", u"/c", u"/b", u"/d"}) list.Add(folder);
    QCOMPARE(list.folders(), (std::vector<std::u16string>{u"/d", u"/b", u"/c"}));
    QVERIFY(list.Save(store));
    RecentFolderList again(3);
    again.Load(store);
    QCOMPARE(again.folders(), list.folders());
    // A smaller list leaves no stale entries behind; capacity 0 keeps nothing.
    RecentFolderList shorter(1);
    shorter.Add(u"/e");
    QVERIFY(shorter.Save(store));
    // The store held three folders before this save. The list reading it back must have room for
    // all three, because a list of one would hide leftovers of the first save.
    RecentFolderList reread(3);
    reread.Load(store);
    QCOMPARE(reread.folders(), (std::vector<std::u16string>{u"/e"}));
    RecentFolderList none(0);
    none.Add(u"/f");
    QVERIFY(none.empty());
  }

  void columnWidthsAreKeptWithinTheirLimits_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("width");
    QTest::newRow("too narrow") << 20 << 40;
    QTest::newRow("normal") << 222 << 222;
    QTest::newRow("widest") << 1000 << 1000;
    // The two limits work differently: 20 is raised to the minimum of 40, but 5000 is not cut to
    // 1000. It counts as not stored, and the column keeps its default of 350.
    QTest::newRow("too wide is ignored") << 5000 << 350;
  }

  void columnWidthsAreKeptWithinTheirLimits() {
    QFETCH(int, stored);
    QFETCH(int, width);
    ViewSettings settings;
    // The number at the end of the name is the column's, and 0 belongs to ListColumn::OldName.
    settings.SetInteger(u"RenameList col 0", stored);
    ColumnSettings columns;
    columns.Load(settings);
    QCOMPARE(columns[ListColumn::OldName].width, width);
  }

  void columnSettingsRoundTrip() {
    ColumnSettings columns;
    QCOMPARE(columns.sortColumn, static_cast<int>(ListColumn::Folder));
    QVERIFY(!columns[ListColumn::DateTaken].shown);  // off until asked for
    columns[ListColumn::Modified].shown = true;
    columns[ListColumn::DateTaken].shown = true;
    columns[ListColumn::DateTaken].width = 160;
    // The sort column is kept as a plain number; 6 is DateTaken, as the value names checked below
    // show.
    columns.sortColumn = 6;
    columns.sortAscending = false;
    ViewSettings settings;
    columns.Save(settings);
    QCOMPARE(settings.Integer(u"RenameList col-shown 4"), std::optional<std::int32_t>(1));
    QCOMPARE(settings.Integer(u"RenameList col-shown 6"), std::optional<std::int32_t>(1));
    QCOMPARE(settings.Integer(u"RenameList col 6"), std::optional<std::int32_t>(160));
    QCOMPARE(settings.Integer(u"RenameList sort-ascending"), std::optional<std::int32_t>(0));
    // DateTaken's visibility, the sort column and the direction were all changed from their
    // defaults above, so a Load that read nothing would fail here.
    ColumnSettings loaded;
    loaded.Load(settings);
    QVERIFY(loaded[ListColumn::Modified].shown);
    QVERIFY(loaded[ListColumn::DateTaken].shown);
    QCOMPARE(loaded[ListColumn::DateTaken].width, 160);
    QCOMPARE(loaded.sortColumn, 6);
    QVERIFY(!loaded.sortAscending);
    // The direction is read only with a stored sort column.
    ViewSettings directionOnly;
    // The stored 0 asks for descending order, but no sort column comes with it, so the default
    // ascending order must stay.
    directionOnly.SetInteger(u"RenameList sort-ascending", 0);
    ColumnSettings fresh;
    fresh.Load(directionOnly);
    QVERIFY(fresh.sortAscending);
  }

  void renameTypesBuildTheirCommandsFromTheSavedValues_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");  // the command text of the selector built
    // Change Text works on the whole name; "E ''" keeps the extension out of the others.
    QTest::newRow("change text") << 0 << "{*} {'IMG_' 'Holiday_'} {*}";
    // The saved offset "12abc" counts as 12, and the three digits become +0(3).
    QTest::newRow("change number") << 1 << "E '' {*} {# +0(3) +12} {*}";
    // The text is put in front of the name by replacing an empty text at its start.
    QTest::newRow("auto text") << 2 << "E '' {'' '<1:3> '} {*}";
    // The saved command begins with an empty quoted name, which is not part of the selector and so
    // is gone from the expected text.
    QTest::newRow("advanced") << 3 << "{* U}";
  }

  // The values of all four types are saved together and the row picks one type, so a type that
  // took another's values would show in its command text.
  void renameTypesBuildTheirCommandsFromTheSavedValues() {
    QFETCH(int, type);
    QFETCH(QString, expected);
    TestHome home;
    const SettingsStore store = home.Store();
    const ProfileSettings options(store);
    options.WriteString(saved_settings::kChangeTextFind, u"IMG_");
    options.WriteString(saved_settings::kChangeTextReplace, u"Holiday_");
    options.WriteString(saved_settings::kChangeNumberOffset, u"12abc");
    options.WriteInteger(saved_settings::kChangeNumberZerosRadio, 1);
    options.WriteInteger(saved_settings::kChangeNumberZerosDigits, 3);
    options.WriteString(saved_settings::kAutoTextText, u"<1:3> ");
    options.WriteString(saved_settings::kAdvancedCommand, u"'' {* U}");
    const RenameTypeValues values = RenameTypeValues::Load(options);
    RenameCommand command;
    // SelectorFor returns only the Selector base of a command. Assigning through the cast fills
    // that part and leaves the rest of the command default-built, so the written text carries no
    // command name.
    static_cast<Selector&>(command) = values.SelectorFor(static_cast<RenameType>(type), CaseRules::User());
    QCOMPARE(QString::fromStdU16String(WriteCommandText(command)), expected);
    // Saving writes the values as they were typed.
    values.Save(RenameType::ChangeNumber, options);
    // The number that goes into the command is 12, but what is stored must still be the typed
    // text, not the 12 read from it.
    QCOMPARE(options.String(saved_settings::kChangeNumberOffset), std::u16string(u"12abc"));
  }

  // The brace is never closed, so the text cannot be read. The result is a selector that matches
  // the whole name, extension included, rather than an error or an empty selector.
  void anUnreadableAdvancedCommandGivesTheResetOne() {
    RenameTypeValues values;
    values.advancedCommand = u"{* ";
    const Selector selector = values.SelectorFor(RenameType::Advanced, CaseRules::User());
    QCOMPARE(selector.pattern, std::u16string(u"*"));
    QVERIFY(selector.allowExtensionChanges);
  }

  void everyTextHasOneNumberAndEveryCommandItsTexts() {
    const StringTable& english = EnglishStrings();
    // Keeps the loop below from passing on an empty or badly cut table.
    QVERIFY(english.count > 300);
    int previous = 0;
    for (const StringTableEntry& entry : std::span(english.entries, english.count)) {
      // Strictly rising numbers cover two rules at once: no number occurs twice, and none is 0 or
      // negative, since previous starts at 0.
      QVERIFY2(entry.number > previous, qPrintable(QString::number(entry.number)));
      previous = entry.number;
      QVERIFY(entry.text[0] != u'\0');
    }
    for (const CommandEntry& command : CommandTable()) {
      QVERIFY2(!AppText(command.text).isEmpty(), qPrintable(QString::number(command.text)));
    }
    // The comparisons after this line are with English wording and hold only while no other
    // language is loaded.
    QCOMPARE(LanguageCode(), QStringLiteral("en"));
    // Texts of the lower layers are found by the same numbers.
    QCOMPARE(AppText(5017), QStringLiteral("There are no files to be renamed.  (Press F1 for help)."));
    QCOMPARE(AppMessage(5016, {AppText(5133)}).left(62),
             QStringLiteral("There is at least one file that can not be renamed due to a cl"));
  }

  void textsWithACountTakeTheFormOfTheirLanguage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("inserts");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen");
    // A block such as %#1{file|files} picks its form by the count in insert 1. The plain %1 and %2
    // are left in place, as ChoosePluralForms chooses forms but fills in no inserts.
    const QString files = QStringLiteral("%1 %#1{file|files}, %#2{one folder|%2 folders}");
    QTest::newRow("one and many") << files << QStringList{"1", "3"} << "en"
                                  << "%1 file, %2 folders";
    QTest::newRow("none is many in English") << files << QStringList{"0", "1"} << "en"
                                             << "%1 files, one folder";
    QTest::newRow("none is one in French") << files << QStringList{"0", "2"} << "fr"
                                           << "%1 file, %2 folders";
    QTest::newRow("fewer forms than the rule: the last") << QStringLiteral("%#1{files}") << QStringList{"1"} << "en"
                                                         << "files";
    // There is no third insert, so the count is 0, and English takes the second form for 0.
    QTest::newRow("a missing insert counts as 0") << QStringLiteral("%#3{a|b}") << QStringList{} << "en"
                                                  << "b";
    // Three near misses: no number after %#, a letter in its place, and a blank between number and
    // brace. Each must come out unchanged.
    QTest::newRow("no block: left as it is")
        << QStringLiteral("100%# sure, %#x{a|b}, %#1 {a}") << QStringList{"1"} << "en"
        << "100%# sure, %#x{a|b}, %#1 {a}";
  }

  void textsWithACountTakeTheFormOfTheirLanguage() {
    QFETCH(QString, text);
    QFETCH(QStringList, inserts);
    QFETCH(QString, language);
    QFETCH(QString, chosen);
    QCOMPARE(ChoosePluralForms(text, inserts, language), chosen);
  }

  void messagesWithACountSayOneFileOrFiles() {
    QVERIFY(AppMessage(str::kUndoFailures, {"1"}).startsWith("1 file could not be moved back."));
    // The singular must hold through the whole message, not just in its first words.
    QVERIFY(AppMessage(str::kUndoFailures, {"1"}).contains("once its name is free"));
    QVERIFY(AppMessage(str::kUndoFailures, {"2"}).startsWith("2 files could not be moved back."));
    QVERIFY(AppMessage(str::kUndoUnsure, {"1", "4"}).startsWith("1 file was left as it is"));
    // No text of the table keeps an old "(s)" or a block that is not read.
    const StringTable& english = EnglishStrings();
    for (const StringTableEntry& entry : std::span(english.entries, english.count)) {
      // Four inserts give every block numbered 1 to 4 a count, so a "%#" still in the result means
      // that a block was not understood. The inserts are bare digits and cannot bring in either
      // text themselves.
      const QString text = AppMessage(entry.number, {"2", "2", "2", "2"});
      QVERIFY2(!text.contains(QStringLiteral("(s)")) && !text.contains(QStringLiteral("%#")),
               qPrintable(QString::number(entry.number)));
    }
  }
};

}  // namespace velorin::testing

// Supplies main, which creates the application object and runs the slots. The class is declared in
// a source file, so its moc output has to be included after it.
QTEST_MAIN(velorin::testing::SettingsTest)
#include "settings_test.moc"
