#pragma once
// The Options sheet's "General" page: how many recent folders and recent commands are
// kept (0 to 16 each), and a "Clear" button for each list that empties it at once.
#include <QWidget>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace velorin {

class GeneralOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit GeneralOptionsPage(QWidget* parent = nullptr);

  void SetCounts(std::int32_t folders, std::int32_t commands);
  bool CountsValid() const;
  // The counts typed; nothing when one is empty or outside 0..16, after telling the user
  // so and putting the focus into that field.
  std::optional<std::pair<std::int32_t, std::int32_t>> CheckedCounts();

  QLineEdit* folderCountEdit() const { return folders_; }
  QLineEdit* commandCountEdit() const { return commands_; }
  QPushButton* clearFoldersButton() const { return clearFolders_; }
  QPushButton* clearCommandsButton() const { return clearCommands_; }

 Q_SIGNALS:
  void clearRecentFolders();
  void clearRecentCommands();

 private:
  std::optional<std::int32_t> CheckedCount(QLineEdit* edit);
  static std::optional<std::int32_t> CountOf(const QLineEdit* edit);

  QLineEdit* folders_ = nullptr;
  QLineEdit* commands_ = nullptr;
  QPushButton* clearFolders_ = nullptr;
  QPushButton* clearCommands_ = nullptr;
};

}  // namespace velorin
