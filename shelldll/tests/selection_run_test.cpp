// Running a command on a file manager's selection, up to the decision: the working copy,
// numbering by name, the verdict and the problem text.
#include "shelldll/core/selection_run.h"

#include <gtest/gtest.h>

#include "engine/command_text.h"
#include "renamelist/adding.h"
#include "shelldll/core/library_texts.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

// A command over whole names (extension included) made of `parts`.
RenameCommand Command(NameParts parts, std::u16string name = u"") {
  // The pattern is built from the same parts the command keeps, so what is matched and what is
  // written describe one list of items.
  RenameCommand command;
  command.parts = std::move(parts);
  command.allowExtensionChanges = true;
  command.pattern = PatternFromParts(command.parts);
  command.name = std::move(name);
  return command;
}

// Sets the new text and clears `unchanged` with it, so the part counts as edited. Changed(u"a",
// u"b") followed by the literal ".txt" turns a.txt into b.txt.
NamePart Changed(std::u16string text, std::u16string newText) {
  NamePart part = NamePart::Literal(std::move(text));
  part.newText = std::move(newText);
  part.unchanged = false;
  return part;
}

// Matches any stretch of the old name but adds nothing to the new one: after Changed(u"x",
// u"same") and before ".txt" it swallows the 1 of x1.txt, which gives same.txt.
NamePart ClearedWild() {
  NamePart part = NamePart::Wild();
  ClearPart(part);
  return part;
}

// The selection as the extension hands it over: the selected files listed with their
// folders' whole listings, everything else excluded.
class SelectionRun : public ::testing::Test {
 protected:
  // Create the files first: a folder's listing also holds files that are not passed here, such as
  // x3.txt in the clash test, and those can come only from the disk.
  void Select(const std::vector<std::string>& relative) {
    std::vector<std::u16string> paths;
    for (const std::string& path : relative) paths.push_back(Utf8ToUtf16(dir.PathOf(path)));
    AddPaths(selection, paths);
  }
  // Finds the preview's own entry for a file, selected or not. The reference points into the
  // preview's list, so the preview has to outlive it.
  const RenameFile& Entry(const SelectionPreview& preview, const std::string& relative) {
    const std::filesystem::path path = dir.root() / relative;
    // Folder keys end in a slash, which parent_path() leaves off: one/a.txt is looked up under the
    // temporary folder's path plus "one/".
    std::u16string folder = Utf8ToUtf16(path.parent_path().string() + "/");
    const auto found = preview.list->folders().find(folder);
    EXPECT_NE(found, preview.list->folders().end()) << relative;
    for (const RenameFile& entry : found->second->listing) {
      if (entry.name == Utf8ToUtf16(path.filename().string())) return entry;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so some entry still
    // has to be returned.
    ADD_FAILURE() << relative;
    return found->second->listing.front();
  }

  // Declared first and therefore destroyed last: the files stay on disk as long as the list made
  // from them.
  TempFolder dir;
  RenameList selection{RenameListRules::Classic()};
  LanguageModule texts{VeloDllTexts(), ""};
};

// A lone wild part puts each name back as it was, so every file matches and still there is nothing
// to rename. That gets a verdict of its own, distinct from a problem.
TEST_F(SelectionRun, aCommandThatChangesNoNameIsNothingToDo) {
  dir.File("a.txt");
  dir.File("b.txt");
  Select({"a.txt", "b.txt"});
  const SelectionPreview preview = PreviewSelection(Command({NamePart::Wild()}), selection, {});
  EXPECT_EQ(preview.verdict, SelectionVerdict::NothingChanges);
}

// Both names come out as same.txt: "x" becomes "same", the cleared wild part drops the 1 or the 2,
// and ".txt" stays. The pattern would fit x3.txt as well, so a count of 2 shows that exclusion is
// respected.
TEST_F(SelectionRun, twoFilesGivenOneNameListTheClashAndRenameNothing) {
  dir.File("x1.txt");
  dir.File("x2.txt");
  dir.File("x3.txt");  // not selected: keeps its name and causes no clash
  Select({"x1.txt", "x2.txt"});
  const SelectionPreview preview =
      PreviewSelection(Command({Changed(u"x", u"same"), ClearedWild(), NamePart::Literal(u".txt")}), selection, {});
  EXPECT_EQ(preview.verdict, SelectionVerdict::Problems);
  EXPECT_EQ(SelectionProblemText(preview, texts),
            u"Unable to rename files:\r\n2 files are being renamed to the same name.");
  EXPECT_TRUE(Entry(preview, "x3.txt").excluded);
  EXPECT_FALSE(Entry(preview, "x3.txt").matched);
}

TEST_F(SelectionRun, eachKindOfProblemIsCountedOnItsOwnLine) {
  dir.File("p1.txt");
  dir.File("p2.txt");
  dir.File("q.txt");
  dir.File("taken.txt");
  Select({"p1.txt", "p2.txt", "q.txt"});
  // p1 and p2 clash with each other; q clashes with the file that keeps its name.
  SelectionPreview preview =
      PreviewSelection(Command({Changed(u"p", u"taken"), ClearedWild(), NamePart::Literal(u".txt")}), selection, {});
  // Both p files become taken.txt, a name already on disk. They are counted once, under the line
  // about existing files, and not a second time for clashing with each other.
  EXPECT_EQ(preview.verdict, SelectionVerdict::Problems);
  EXPECT_EQ(SelectionProblemText(preview, texts),
            u"Unable to rename files:\r\n2 files are being renamed to the same name as existing files.");
  // The count is set by hand because no file here is read for tags. It shows that the text is put
  // together from the counts alone, one line for each kind, and that a count of 1 takes the
  // singular wording.
  preview.problemCounts[static_cast<std::size_t>(RenameStatus::MissingTag)] = 1;
  EXPECT_EQ(SelectionProblemText(preview, texts),
            u"Unable to rename files:\r\n2 files are being renamed to the same name as existing files.\r\n"
            u"1 file has missing MP3 tags.");
}

// The slash in "../a" would turn a rename into a move to the parent folder, so the new text is
// refused as a problem with the name.
TEST_F(SelectionRun, aCommandWhoseNewTextLeavesTheFolderRenamesNothing) {
  dir.File("a.txt");
  Select({"a.txt"});
  const SelectionPreview preview =
      PreviewSelection(Command({Changed(u"a", u"../a"), NamePart::Literal(u".txt")}), selection, {});
  EXPECT_EQ(preview.verdict, SelectionVerdict::Problems);
  const std::u16string text = SelectionProblemText(preview, texts);
  // Looks for the start of the sentence only, and prints the whole text when it is absent.
  EXPECT_NE(text.find(u"Filenames can not contain"), std::u16string::npos) << Utf16ToUtf8(text);
}

// The new name b.txt must show up in the preview's list while the list passed in keeps empty new
// names, which proves that the preview works on a copy.
TEST_F(SelectionRun, theSelectionItselfIsNeverChanged) {
  dir.File("a.txt");
  Select({"a.txt"});
  const SelectionPreview preview =
      PreviewSelection(Command({Changed(u"a", u"b"), NamePart::Literal(u".txt")}), selection, {});
  EXPECT_EQ(preview.verdict, SelectionVerdict::Rename);
  EXPECT_EQ(Entry(preview, "a.txt").newName, u"b.txt");
  for (const auto& [key, folder] : selection.folders()) {
    for (const RenameFile& entry : folder->listing) EXPECT_TRUE(entry.newName.empty());
  }
}

// Numbering follows the names, across folders, and every selected entry takes a place
// whether or not the command matches it.
TEST_F(SelectionRun, autoNumbersFollowTheNamesAcrossFolders) {
  dir.File("one/b.txt");
  dir.File("one/a.txt");
  dir.File("two/a.txt");
  dir.File("two/c.doc");
  // By name the order is one/a.txt, two/a.txt, one/b.txt, two/c.doc, which gives list indexes 0 to
  // 3. The files are passed in another order so that the result cannot come from it.
  Select({"one/b.txt", "one/a.txt", "two/a.txt", "two/c.doc"});
  // The empty literal in front matches before the first character, so its new text is put ahead of
  // the old name.
  const RenameCommand command = Command({Changed(u"", u"<1>_"), NamePart::Wild(), NamePart::Literal(u".txt")});
  ASSERT_TRUE(CommandNumbersFiles(command));
  const SelectionPreview preview = PreviewSelection(command, selection, {});
  EXPECT_EQ(Entry(preview, "one/a.txt").listIndex, 0);
  EXPECT_EQ(Entry(preview, "two/a.txt").listIndex, 1);
  // The folder index starts again in each folder: two/a.txt is second in the list but first in its
  // own folder.
  EXPECT_EQ(Entry(preview, "two/a.txt").folderIndex, 0);
  EXPECT_EQ(Entry(preview, "one/b.txt").listIndex, 2);
  EXPECT_EQ(Entry(preview, "one/b.txt").folderIndex, 1);
  EXPECT_EQ(Entry(preview, "two/c.doc").listIndex, 3);
  EXPECT_FALSE(Entry(preview, "two/c.doc").matched);
  EXPECT_EQ(Entry(preview, "one/a.txt").newName, u"1_a.txt");
  // The number is the list index plus the 1 in <1>: index 2 gives 3_. The folder index, 1, would
  // have given 2_.
  EXPECT_EQ(Entry(preview, "one/b.txt").newName, u"3_b.txt");
  EXPECT_EQ(Entry(preview, "two/a.txt").newName, u"2_a.txt");
}

// A tag item and a bracket that is never closed are not numbers; digits between brackets are, even
// with a leading zero and after other text.
TEST(SelectionCommand, numbersOnlyWithAnAutoNumberItem) {
  EXPECT_FALSE(CommandNumbersFiles(Command({Changed(u"a", u"<mp3:title>")})));
  EXPECT_FALSE(CommandNumbersFiles(Command({Changed(u"a", u"x<")})));
  EXPECT_TRUE(CommandNumbersFiles(Command({Changed(u"a", u"x<07>")})));
}

// A stored command is passed by name after -s, with quotes and line break untouched. One without a
// name is passed as command text after -e.
TEST(SelectionCommand, aFailedRunOpensTheProgramOnTheStoredNameOrTheCommandText) {
  EXPECT_EQ(CommandArguments(Command({Changed(u"a", u"b")}, u"My \"best\"\nrename")),
            (std::vector<std::u16string>{u"-s", u"My \"best\"\nrename"}));
  const RenameCommand unnamed = Command({Changed(u"a", u"b\"c")});
  const std::vector<std::u16string> arguments = CommandArguments(unnamed);
  // An assertion that ends the test, because the lines below index into the vector.
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0], u"-e");
  RenameCommand read;
  // The text is read back and its parts compared, so the test does not depend on how the text is
  // spelled. The quote in b"c is the character that could break it.
  ASSERT_TRUE(ReadCommandText(arguments[1], read));
  EXPECT_EQ(read.parts, unnamed.parts);
}

}  // namespace
}  // namespace velorin
