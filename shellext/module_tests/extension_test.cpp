// VeloShExt.so as a shell uses it: loaded with dlopen, its class made through
// DllGetClassObject, handed selections of real files and stores in a temporary folder.
#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/command_store.h"
#include "commands/settings_keys.h"
#include "engine/command_text.h"
#include "platform/com.h"
#include "platform/settings_store.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace {

using namespace velorin;

// Messages the extension shows through its host.
std::vector<std::u16string>& ShownMessages() {
  // Built on first use and kept for the whole process, so the hook below and the tests share one
  // list, and SetUp has to empty it.
  static std::vector<std::u16string> messages;
  return messages;
}

}  // namespace

// The test program plays the host here. C linkage and default visibility keep the name plain and
// exported, so that a module loaded with dlopen can find it. Only the text is recorded; caption
// and icon are ignored.
extern "C" __attribute__((visibility("default"))) void velorin_host_message_box(const char16_t* text, const char16_t*,
                                                                                int) {
  ShownMessages().push_back(text);
}

namespace {

// The binary form of {15947EE7-5E08-466E-B9AE-C48781808BCE}, which the registration test expects
// as text in the classes store; the two must change together.
constexpr GUID kVeloClass{0x15947EE7, 0x5E08, 0x466E, {0xB9, 0xAE, 0xC4, 0x87, 0x81, 0x80, 0x8B, 0xCE}};

std::string BinFolder() {
  const char* folder = std::getenv("VELORIN_BIN_DIR");
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return folder ? folder : "";
}

// A data object that hands out its paths and counts how often it was asked.
class Selection final : public IDataObject {
 public:
  explicit Selection(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  HRESULT QueryInterface(const GUID& iid, void** object) override {
    if (iid != IID_IUnknown && iid != IID_IDataObject) return E_NOINTERFACE;
    *object = this;
    return S_OK;
  }
  // The tests keep this object on the stack, so the counts are fixed numbers and Release deletes
  // nothing. The extension's object must therefore be released before the Selection goes out of
  // scope.
  std::uint32_t AddRef() override { return 2; }
  std::uint32_t Release() override { return 1; }
  HRESULT GetData(const FORMATETC& format, STGMEDIUM* medium) override {
    // Counted before the format check, so refused requests count too and zero proves that GetData
    // was not called at all.
    ++asked;
    if (format.cfFormat != CF_HDROP || !hasFiles) return DV_E_FORMATETC;
    *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = new DropFileList{paths_}, .pUnkForRelease = nullptr};
    // The list is a new copy for each request and belongs to the receiver, since no pUnkForRelease
    // is named.
    return S_OK;
  }
  int asked = 0;
  bool hasFiles = true;

 private:
  std::vector<std::string> paths_;
};

// What a test needs from a queried menu, copied out because Query destroys the menu before it
// returns.
struct MenuRead {
  HRESULT result = E_FAIL;
  std::vector<std::u16string> texts;  // of the submenu, or the single item
  // Offsets from the first id, not raw ids: with a first id of 100, an item with id 102 is kept as
  // 2, the number InvokeCommand and GetCommandString take.
  std::vector<std::uint32_t> ids;
  bool submenu = false;
  bool icon = false;
  std::size_t topItems = 0;
};

// Gives each test its own temporary stores and a loaded extension. A test must release the objects
// it made before it ends or calls Load again, because their code goes away with dlclose.
class Extension : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variables are set before Load, so no code of the module runs while the environment still
    // points at the user's own stores.
    setenv("VELORIN_USER_STORE", folder_.PathOf("user.db").c_str(), 1);
    setenv("VELORIN_CLASSES_STORE", folder_.PathOf("classes.db").c_str(), 1);
    setenv("LANGUAGE", "en", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the shell library's windows
    // Removed so that the locale of whoever runs the tests does not compete with LANGUAGE.
    unsetenv("LC_ALL");
    ShownMessages().clear();
    Load(BinFolder() + "/VeloShExt.so");
  }
  void TearDown() override {
    // Null when Load failed, and dlclose must not be given a null handle.
    if (module_) dlclose(module_);
  }

  void Load(const std::string& path) {
    // SetUp has already loaded the module from the bin folder, so a test that loads another copy
    // gives the first handle back here.
    if (module_) dlclose(module_);
    // RTLD_LOCAL keeps the module's symbols out of the global scope; its exports are reached only
    // through dlsym on this handle.
    module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
    getClassObject_ = reinterpret_cast<DllGetClassObjectFunction>(dlsym(module_, "DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(module_, "DllCanUnloadNow"));
    ASSERT_TRUE(getClassObject_ && canUnloadNow_);
  }

  // Makes an object as a COM client does, through the class factory. The factory is released at
  // once, so the returned interface is the one reference left and the caller must release it.
  IShellExtInit* NewObject() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(getClassObject_(kVeloClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    IShellExtInit* init = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init)), S_OK);
    factory->Release();
    return init;
  }

  // QueryInterface adds a reference of its own, so the caller releases this interface as well as
  // `init`.
  static IContextMenu* MenuOf(IShellExtInit* init) {
    IContextMenu* menu = nullptr;
    EXPECT_EQ(init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(&menu)), S_OK);
    return menu;
  }

  // Lets the extension fill an empty menu from position 0 with ids from firstId to firstId + 1000,
  // then reads the result back. The menu lives only inside this call.
  static MenuRead Query(IContextMenu* contextMenu, std::uint32_t firstId = 100) {
    MenuRead read;
    HMENU menu = CreatePopupMenu();
    read.result = contextMenu->QueryContextMenu(menu, 0, firstId, firstId + 1000, CMF_NORMAL);
    read.topItems = menu->items.size();
    // With the menu switched off nothing is inserted, and front() on an empty list would be
    // undefined.
    if (!menu->items.empty()) {
      const MenuItem& top = menu->items.front();
      read.icon = top.uncheckedBitmap != nullptr;
      read.submenu = top.submenu != nullptr;
      // Reads the entries below the top item when it opens a submenu, otherwise the top level
      // itself, so tests compare both modes in the same way.
      for (const MenuItem& item : top.submenu ? top.submenu->items : menu->items) {
        read.texts.push_back(item.text);
        read.ids.push_back(item.id - firstId);
      }
    }
    DestroyMenu(menu);
    return read;
  }

  // Writes to the file that VELORIN_USER_STORE names, which is how the extension gets to see the
  // option. Close is part of the assertion, so a write that fails late also stops the test.
  void SetOption(std::u16string_view name, std::uint32_t value) {
    const SettingsStore store = SettingsStore::Open(folder_.PathOf("user.db"));
    std::optional<SettingsKey> key = store.CreateKey(settings_keys::kOptions);
    ASSERT_TRUE(key && key->SetDword(name, value) && key->Close());
  }

  // Parses each text into a command and saves them as one set in the given order, the order in
  // which the menus are expected to list them.
  void StoreCommands(std::initializer_list<std::u16string_view> texts) {
    CommandStore commands;
    for (const std::u16string_view text : texts) {
      RenameCommand command;
      ASSERT_TRUE(ReadCommandText(text, command)) << Utf16ToUtf8(text);
      commands.commands().push_back(command);
    }
    const SettingsStore store = SettingsStore::Open(folder_.PathOf("user.db"));
    std::optional<SettingsKey> key = store.CreateKey(settings_keys::kCommands);
    ASSERT_TRUE(key);
    // Each call starts with a new CommandStore, so the stored revision is taken over before
    // saving. A second call in the same test then continues the numbering, and the extension can
    // notice the change.
    if (auto value = key->QueryValue(settings_keys::kRevision)) commands.setRevision(value->Dword().value_or(0));
    ASSERT_TRUE(commands.SaveToRegistry(*key) && key->Close());
  }

  // The submenu's texts for a selection, through a fresh object as each right-click makes.
  MenuRead MenuFor(const std::vector<std::string>& paths) {
    IShellExtInit* init = NewObject();
    Selection selection(paths);
    EXPECT_EQ(init->Initialize(nullptr, &selection, nullptr), S_OK);
    IContextMenu* menu = MenuOf(init);
    MenuRead read = Query(menu);
    // Both interfaces hold a reference. Dropping both here ends the object while `selection`, a
    // local of this function, still exists.
    menu->Release();
    init->Release();
    return read;
  }

  velorin::testing::TempFolder folder_;
  // Stays null until a load succeeds; Load and TearDown both rely on that to know whether there is
  // something to close.
  void* module_ = nullptr;
  DllGetClassObjectFunction getClassObject_ = nullptr;
  DllCanUnloadNowFunction canUnloadNow_ = nullptr;
};

// Follows the lock count through an object's life: none, one interface, two, one, none.
// DllCanUnloadNow may say S_OK only at the two ends.
TEST_F(Extension, servesOnlyItsClassAndStaysLoadedWhileAnObjectLives) {
  // Starts as a non-null dummy, so the null check below proves that the export cleared it.
  void* object = reinterpret_cast<void*>(1);
  // Differs from kVeloClass only in the last byte, 0xCF instead of 0xCE, so a comparison that
  // stops short would be caught.
  const GUID other{0x15947EE7, 0x5E08, 0x466E, {0xB9, 0xAE, 0xC4, 0x87, 0x81, 0x80, 0x8B, 0xCF}};
  EXPECT_EQ(getClassObject_(other, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(getClassObject_(kVeloClass, IID_IClassFactory, nullptr), E_POINTER);

  EXPECT_EQ(canUnloadNow_(), S_OK);
  IShellExtInit* init = NewObject();
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  IContextMenu* menu = MenuOf(init);
  // Drops the first of two references; the one taken by MenuOf must keep both the object and the
  // module's lock alive.
  init->Release();
  EXPECT_EQ(canUnloadNow_(), S_FALSE) << "the menu interface still holds the object";
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(menu->QueryInterface(IID_IDataObject, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  menu->Release();
  EXPECT_EQ(canUnloadNow_(), S_OK);
}

// Registers over a prepared stale value, checks the written keys one by one, then checks which
// keys unregistration removes and which it leaves.
TEST_F(Extension, registersItsKeysAndUnregistrationLeavesTheSharedOnes) {
  const SettingsStore classes = SettingsStore::Open(folder_.PathOf("classes.db"));
  {
    // A stale value under the class key goes: the key is written afresh.
    std::optional<SettingsKey> key = classes.CreateKey(u"CLSID\\{15947EE7-5E08-466E-B9AE-C48781808BCE}");
    ASSERT_TRUE(key && key->SetString(u"Stale", u"x") && key->Close());
  }
  auto registerServer = reinterpret_cast<DllRegisterServerFunction>(dlsym(module_, "DllRegisterServer"));
  auto unregisterServer = reinterpret_cast<DllUnregisterServerFunction>(dlsym(module_, "DllUnregisterServer"));
  ASSERT_TRUE(registerServer && unregisterServer);
  ASSERT_EQ(registerServer(), S_OK);

  // Opens the key anew for each read, so it sees what the module has written meanwhile. The
  // markers in angle brackets make a failed comparison show whether the key, the value or its type
  // was wrong.
  const auto text = [&](std::u16string_view path, std::u16string_view name = u"") -> std::u16string {
    std::optional<SettingsKey> key = classes.OpenKey(path, KeyAccess::Read);
    if (!key) return u"<no key>";
    std::optional<StoredValue> value = key->QueryValue(name);
    return value ? value->Text().value_or(u"<not text>") : u"<no value>";
  };
  const std::u16string classKey = u"CLSID\\{15947EE7-5E08-466E-B9AE-C48781808BCE}";
  EXPECT_EQ(text(u"*\\ShellEx\\ContextMenuHandlers\\VeloShExt"), u"{15947EE7-5E08-466E-B9AE-C48781808BCE}");
  // The module finds its own path, which may be spelled differently from VELORIN_BIN_DIR;
  // canonical resolves links and relative parts so that the two can be compared.
  const std::string module = std::filesystem::canonical(BinFolder() + "/VeloShExt.so").string();
  EXPECT_EQ(text(classKey + u"\\InprocServer32"), Utf8ToUtf16(module));
  EXPECT_EQ(text(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  EXPECT_EQ(text(classKey), u"Velo Class");
  EXPECT_EQ(text(classKey, u"Stale"), u"<no value>");
  EXPECT_EQ(text(classKey + u"\\ProgID"), u"VeloShExt.Velo.1");
  EXPECT_EQ(text(u"VeloShExt.Velo\\CurVer"), u"VeloShExt.Velo.1");
  EXPECT_EQ(text(u"AppID\\{12F735B0-2F31-4E73-8A95-577F536DBFA9}"), u"VeloShExt");
  EXPECT_EQ(text(u"AppID\\VeloShExt.DLL", u"AppID"), u"{12F735B0-2F31-4E73-8A95-577F536DBFA9}");
  EXPECT_EQ(text(u"TypeLib\\{A0B0E716-4F09-41E8-8B14-AFEDE8CC6E52}\\1.0"), u"VeloShExt 1.0 Type Library");

  ASSERT_EQ(unregisterServer(), S_OK);
  // Other servers register below these parent keys too, so removing one of them would take foreign
  // entries along.
  for (const std::u16string_view kept : {u"AppID", u"CLSID", u"*", u"*\\ShellEx", u"*\\ShellEx\\ContextMenuHandlers"}) {
    EXPECT_TRUE(classes.OpenKey(kept, KeyAccess::Read)) << Utf16ToUtf8(kept);
  }
  // Each element is made a string_view explicitly because classKey is a std::u16string, and the
  // braced list needs a single type to be deduced.
  for (const std::u16string_view gone :
       {std::u16string_view(classKey), std::u16string_view(u"*\\ShellEx\\ContextMenuHandlers\\VeloShExt"),
        std::u16string_view(u"VeloShExt.Velo"), std::u16string_view(u"VeloShExt.Velo.1"),
        std::u16string_view(u"AppID\\VeloShExt.DLL"),
        std::u16string_view(u"TypeLib\\{A0B0E716-4F09-41E8-8B14-AFEDE8CC6E52}")}) {
    EXPECT_FALSE(classes.OpenKey(gone, KeyAccess::Read)) << Utf16ToUtf8(gone);
  }
}

// Covers three states of the menu option: not stored gives a submenu, 1 gives a single item, and 0
// gives no item at all.
TEST_F(Extension, theMenuModesFromTheOptions) {
  folder_.File("f/a.txt");
  const std::vector<std::string> paths{folder_.PathOf("f/a.txt")};

  MenuRead submenu = MenuFor(paths);
  EXPECT_TRUE(submenu.submenu);
  EXPECT_TRUE(submenu.icon) << "the icon is shown unless the options say otherwise";
  // Must stop the test when it fails, since the next lines index the first two texts.
  ASSERT_GE(submenu.texts.size(), 2u);
  EXPECT_EQ(submenu.texts[0], u"Open");
  EXPECT_EQ(submenu.texts[1], u"Text Change");

  SetOption(settings_keys::kShellContextMenu, 1);
  SetOption(settings_keys::kShellContextMenuIcon, 0);
  const MenuRead single = MenuFor(paths);
  // The code part of the result is the number of ids taken, here one for the single item.
  EXPECT_EQ(CodeOf(single.result), 1);
  EXPECT_FALSE(single.submenu);
  EXPECT_FALSE(single.icon);
  EXPECT_EQ(single.texts, std::vector<std::u16string>{u"Velorin"});
  EXPECT_EQ(single.ids, std::vector<std::uint32_t>{0});

  // Stored before the object is made, because Initialize already acts on the option: it succeeds
  // without asking for the files.
  SetOption(settings_keys::kShellContextMenu, 0);
  IShellExtInit* init = NewObject();
  Selection selection(paths);
  EXPECT_EQ(init->Initialize(nullptr, &selection, nullptr), S_OK);
  EXPECT_EQ(selection.asked, 0) << "with the menu off the file list is not even read";
  IContextMenu* menu = MenuOf(init);
  const MenuRead none = Query(menu);
  EXPECT_EQ(CodeOf(none.result), 0);
  EXPECT_EQ(none.topItems, 0u);
  menu->Release();
  init->Release();
}

// Shows that commands are filtered by the selected files, and that the offsets in the menu, the
// help texts and InvokeCommand agree with each other.
TEST_F(Extension, offersTheStoredCommandsThatFitEveryFile) {
  folder_.File("f/IMG_001.jpg");
  folder_.File("f/IMG_002.JPG");
  folder_.File("f/notes.txt");
  folder_.Folder("f/sub");
  // One command each for .txt, .jpg and .mp3, so a selection of photos should leave only the
  // second.
  StoreCommands({u"'Text' E '.txt' {'' 'x'} {*}", u"'Photos' E '.jpg' {'' 'y'} {*}", u"'Music' E '.mp3' {'' 'z'} {*}"});

  // The extensions differ in case on purpose: both files have to match '.jpg'.
  const std::vector<std::string> photos{folder_.PathOf("f/IMG_001.jpg"), folder_.PathOf("f/IMG_002.JPG")};
  IShellExtInit* init = NewObject();
  Selection selection(photos);
  ASSERT_EQ(init->Initialize(nullptr, &selection, nullptr), S_OK);
  IContextMenu* menu = MenuOf(init);
  const MenuRead read = Query(menu);
  // Three stored commands plus two fixed items make 5, although only three items are shown.
  EXPECT_EQ(CodeOf(read.result), 5) << "every stored command and the two fixed items reserve an id";
  EXPECT_EQ(read.texts, (std::vector<std::u16string>{u"Open", u"Text Change", u"Photos"}));
  // Offsets follow the items shown, not the stored order: Photos is the second stored command but
  // directly follows the two fixed items, so it gets 2.
  EXPECT_EQ(read.ids, (std::vector<std::uint32_t>{0, 1, 2}));

  char16_t help[80];
  ASSERT_EQ(menu->GetCommandString(2, GCS_HELPTEXTW, nullptr, reinterpret_cast<char*>(help), 80), S_OK);
  EXPECT_EQ(std::u16string(help), u"Renames the selected files using the stored command: Photos");
  // Room for five characters: the four of "Open" and the terminating zero.
  ASSERT_EQ(menu->GetCommandString(0, GCS_HELPTEXTW, nullptr, reinterpret_cast<char*>(help), 5), S_OK);
  EXPECT_EQ(std::u16string(help), u"Open") << "cut to the buffer with its terminating zero";
  char bytes[80];
  ASSERT_EQ(menu->GetCommandString(1, GCS_HELPTEXTA, nullptr, bytes, 80), S_OK);
  EXPECT_EQ(std::string(bytes), "Renames the selected files by changing text common to all filenames");
  EXPECT_EQ(menu->GetCommandString(0, GCS_VERBA, nullptr, bytes, 80), E_INVALIDARG);
  EXPECT_EQ(menu->GetCommandString(0, GCS_VALIDATEA, nullptr, bytes, 80), E_INVALIDARG);
  // Offset 3 lies within the five reserved ids but no item was given it, so a reserved id alone is
  // not enough.
  EXPECT_EQ(menu->GetCommandString(3, GCS_HELPTEXTW, nullptr, bytes, 80), E_INVALIDARG) << "not shown";

  CMINVOKECOMMANDINFO info;
  // lpVerb holds either a pointer to a verb string or a small offset packed into the pointer; this
  // is the first form, MakeIntVerb makes the second.
  info.lpVerb = "open";
  EXPECT_EQ(menu->InvokeCommand(&info), E_INVALIDARG) << "verb strings are not answered";
  info.lpVerb = MakeIntVerb(3);
  EXPECT_EQ(menu->InvokeCommand(&info), E_INVALIDARG) << "an offset no command holds";
  menu->Release();
  init->Release();

  // One file that is not a photo hides the photo command; folders are never selected.
  EXPECT_EQ(MenuFor({photos[0], folder_.PathOf("f/notes.txt"), folder_.PathOf("f/sub")}).texts,
            (std::vector<std::u16string>{u"Open", u"Text Change"}));
  // Only folders: nothing is selected, and every command fits.
  EXPECT_EQ(MenuFor({folder_.PathOf("f/sub")}).texts,
            (std::vector<std::u16string>{u"Open", u"Text Change", u"Text", u"Photos", u"Music"}));
}

// Uses one loaded module throughout, so changed commands and a changed language must take effect
// without loading it again.
TEST_F(Extension, followsTheStoreAndItsLanguage) {
  folder_.File("f/a.txt");
  const std::vector<std::string> paths{folder_.PathOf("f/a.txt")};
  // Without any stored commands the defaults come from default.cmds beside the module.
  const MenuRead defaults = MenuFor(paths);
  // More than five means the two fixed items and at least four default commands; index 2 is the
  // first of those.
  EXPECT_GT(defaults.texts.size(), 5u);
  EXPECT_EQ(defaults.texts[2], u"Auto number");

  // A command stored meanwhile (the revision raised) is in the next menu.
  StoreCommands({u"'Mine' E '' {'' 'q'} {*}"});
  // The stored set replaces the defaults instead of being added to them.
  EXPECT_EQ(MenuFor(paths).texts, (std::vector<std::u16string>{u"Open", u"Text Change", u"Mine"}));
  StoreCommands({u"'Mine' E '' {'' 'q'} {*}", u"'Auto number' E '' {'' '<1:3>'} {* X}"});
  EXPECT_EQ(MenuFor(paths).texts, (std::vector<std::u16string>{u"Open", u"Text Change", u"Mine", u"Auto number"}));

  // Changes only the environment of the running process; the next object has to pick up the
  // language.
  setenv("LANGUAGE", "de", 1);
  const MenuRead german = MenuFor(paths);
  ASSERT_EQ(german.texts.size(), 4u);
  EXPECT_EQ(german.texts[0], u"Öffnen");
  EXPECT_EQ(german.texts[1], u"Text ändern");
  // A name the user chose is shown as stored, while the name of a default command is translated,
  // as the next item shows.
  EXPECT_EQ(german.texts[2], u"Mine");
  // The expected text comes from the same lookup as the command names, so the check after it makes
  // sure that the lookup really translated something.
  EXPECT_EQ(german.texts[3], CommandStore::DisplayName(u"Auto number", u"de"));
  EXPECT_NE(german.texts[3], u"Auto number");
}

// Takes a stored command all the way to renamed files on disk, with the real shell library beside
// the module.
TEST_F(Extension, runsAStoredCommandThroughTheShellLibrary) {
  folder_.File("f/a.txt");
  folder_.File("f/b.txt");
  StoreCommands({u"'Upper' E '.txt' {'' 'NEW_<1:1>'} {* X}"});
  IShellExtInit* init = NewObject();
  Selection selection({folder_.PathOf("f/a.txt"), folder_.PathOf("f/b.txt")});
  ASSERT_EQ(init->Initialize(nullptr, &selection, nullptr), S_OK);
  IContextMenu* menu = MenuOf(init);
  // Confirms that Upper is the last item; after the two fixed ones it has offset 2, the number
  // invoked below.
  ASSERT_EQ(Query(menu).texts.back(), u"Upper");
  CMINVOKECOMMANDINFO info;
  info.lpVerb = MakeIntVerb(2);
  EXPECT_EQ(menu->InvokeCommand(&info), S_OK);
  menu->Release();
  init->Release();
  // The counter <1:1> starts at 1 and rises by 1, so the two files become NEW_1 and NEW_2 and keep
  // their extension.
  EXPECT_TRUE(std::filesystem::exists(folder_.PathOf("f/NEW_1.txt")));
  EXPECT_TRUE(std::filesystem::exists(folder_.PathOf("f/NEW_2.txt")));
  EXPECT_FALSE(std::filesystem::exists(folder_.PathOf("f/a.txt")));
  // A successful run is silent, so any message recorded here would point to an error on the way.
  EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(Extension, aMissingShellLibraryIsReportedTwiceAndChangesNothing) {
  // The extension alone in a folder: the library it loads for each item is not there.
  const std::string alone = folder_.PathOf("alone");
  std::filesystem::create_directories(alone);
  std::filesystem::copy_file(BinFolder() + "/VeloShExt.so", alone + "/VeloShExt.so");
  // Gives up the module from SetUp and loads the copy, whose folder holds no shell library.
  Load(alone + "/VeloShExt.so");
  folder_.File("f/a.txt");
  IShellExtInit* init = NewObject();
  Selection selection({folder_.PathOf("f/a.txt")});
  ASSERT_EQ(init->Initialize(nullptr, &selection, nullptr), S_OK);
  IContextMenu* menu = MenuOf(init);
  Query(menu);
  CMINVOKECOMMANDINFO info;
  // Offset 1 is the fixed Text Change item, which is there without any stored command.
  info.lpVerb = MakeIntVerb(1);
  EXPECT_EQ(menu->InvokeCommand(&info), S_OK) << "loading failed, yet the command is answered";
  menu->Release();
  init->Release();
  // One invocation gives two messages: the loader's reason with the full path, then a general one
  // for the user.
  ASSERT_EQ(ShownMessages().size(), 2u);
  // rfind with position 0 can match only at the start, so this tests the prefix; the loader's own
  // words after it differ between systems.
  EXPECT_EQ(ShownMessages()[0].rfind(u"Error loading '" + Utf8ToUtf16(alone) + u"/VeloDll.so': ", 0), 0u);
  EXPECT_EQ(ShownMessages()[1], u"Failed to load a required component.  Try re-installing Velorin.");
  EXPECT_TRUE(std::filesystem::exists(folder_.PathOf("f/a.txt")));
}

// An object that offers no file list and a missing data object get the same answer.
TEST_F(Extension, aDataObjectWithoutFilesIsRefused) {
  IShellExtInit* init = NewObject();
  Selection selection({});
  // Makes GetData refuse the format, which is not the same as handing out an empty list.
  selection.hasFiles = false;
  EXPECT_EQ(init->Initialize(nullptr, &selection, nullptr), E_INVALIDARG);
  EXPECT_EQ(init->Initialize(nullptr, nullptr, nullptr), E_INVALIDARG);
  // A refused Initialize does not use up the reference, so the object is still released here.
  init->Release();
}

}  // namespace
