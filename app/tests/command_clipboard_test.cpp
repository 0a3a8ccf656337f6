// Copy Command and Paste Command through the real clipboard, with their messages.
#include <QClipboard>
#include <QTest>

#include "app/commandpanel/command_panel.h"
#include "app/main/main_actions.h"
#include "app/tests/app_test_support.h"
#include "engine/command_text.h"

namespace velorin::testing {

// Triggers Copy Command and Paste Command in a running program and checks the clipboard, the
// message shown and the panel's current command. Copying writes the command as text between <<<
// and >>> and says so in a box. Pasting looks for that wrapper in the clipboard text and then
// either applies the command without a message, or shows one and leaves the current command alone.
// ModalAnswers has to exist before an action that shows a box is triggered, as it records the
// boxes seen.
class CommandClipboardTest : public ProgramTest {
  Q_OBJECT

 private Q_SLOTS:
  void copyPutsTheCommandOnTheClipboard() {
    CommandPanel& panel = *window().commandPanel();
    RenameCommand command;
    QVERIFY(ReadCommandText(u"'Renumber' E '' {*} {# +0(3) +10} {*}", command));
    panel.ApplyCommand(command);
    ModalAnswers answers;
    window().actions()[CommandId::CopyCommand]->trigger();
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen().front().helpContext, 5072);
    QCOMPARE(answers.seen().front().text,
             QStringLiteral("The current rename command has been copied to the clipboard as text."));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<<< 'Renumber' E '' {*} {# +0(3) +10} {*} >>>"));
  }

  void pasteMakesTheClipboardsCommandCurrent_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("message");  // 0: none, the command is applied
    QTest::addColumn<QString>("pattern");
    // Text around the wrapper is ignored, so a command can be pasted along with the sentence it
    // came in.
    QTest::newRow("command in its wrapper") << "Try this: <<< 'Numbers' E '' {*} {# +0(4)} {*} >>>" << 0 << "*#*";
    QTest::newRow("wrapper across lines") << "<<< 'Split' E '' {*}\n {# +5}\r\n {*} >>>" << 0 << "*#*";
    QTest::newRow("plain text") << "hello" << 5075 << "";
    // A valid command without the wrapper is refused with the same message as plain text, 5075.
    QTest::newRow("command text without wrapper") << "'Numbers' E '' {*} {# +0(4)} {*}" << 5075 << "";
    QTest::newRow("empty clipboard") << "" << 5075 << "";
    // The wrapper is there but its content cannot be read, which has its own message, 5074.
    QTest::newRow("unreadable command") << "<<< {* >>>" << 5074 << "";
  }

  void pasteMakesTheClipboardsCommandCurrent() {
    QFETCH(QString, clipboard);
    QFETCH(int, message);
    QFETCH(QString, pattern);
    CommandPanel& panel = *window().commandPanel();
    // Taken before the paste, so that a refused one can be shown to have changed no part of the
    // command.
    const RenameCommand before = panel.CurrentCommand();
    QGuiApplication::clipboard()->setText(clipboard);
    ModalAnswers answers;
    window().actions()[CommandId::PasteCommand]->trigger();
    if (message == 0) {
      QVERIFY(answers.seen().empty());
      QCOMPARE(panel.renameType(), RenameType::Advanced);
      QCOMPARE(QString::fromStdU16String(panel.CurrentCommand().pattern), pattern);
      QVERIFY(!panel.currentName().empty());
    } else {
      QCOMPARE(answers.seen().size(), std::size_t{1});
      QCOMPARE(answers.seen().front().helpContext, message);
      QCOMPARE(panel.CurrentCommand(), before);
      QCOMPARE(panel.renameType(), RenameType::ChangeText);
    }
  }

  void aCopiedCommandPastesBackTheSame() {
    CommandPanel& panel = *window().commandPanel();
    RenameCommand command;
    QVERIFY(ReadCommandText(u"'Tidy' E '' {* T ' ' '_'} {'' ' (1)'}", command));
    panel.ApplyCommand(command);
    {
      ModalAnswers answers;
      window().actions()[CommandId::CopyCommand]->trigger();
    }
    // Puts another command in place first; otherwise a paste that did nothing would pass too.
    panel.ResetCurrentType();
    QVERIFY(panel.CurrentCommand().pattern == u"*");
    window().actions()[CommandId::PasteCommand]->trigger();
    RenameCommand expected = command;
    // A pasted command does not belong to a stored entry, so the expected one is compared without
    // its key.
    expected.storageKey.clear();
    QCOMPARE(QString::fromStdU16String(WriteCommandText(panel.CurrentCommand())),
             QString::fromStdU16String(WriteCommandText(expected)));
  }
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::CommandClipboardTest)
#include "command_clipboard_test.moc"
