#pragma once
// Reading a clicked folder's files on a thread of their own, so that a folder that does
// not answer (a dead network mount) never holds up the window. One read is wanted at a
// time: starting another, or abandoning it, drops the result of the one before, which may
// come back late or never.
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "renamelist/rename_folder.h"

namespace velorin {

// Reads one folder apart from any list (ReadFolderApart); called on a thread of its own,
// so it owns everything it uses. Tests give one that takes its time.
using FolderFilesReader = std::function<std::unique_ptr<RenameFolder>(const std::u16string& path)>;

class BackgroundFolderRead : public QObject {
  Q_OBJECT

 public:
  // `arrived` takes the wanted read's folder on the window's thread (null when the reader
  // gave none).
  BackgroundFolderRead(FolderFilesReader reader, std::function<void(std::unique_ptr<RenameFolder>)> arrived,
                       QObject* parent = nullptr);
  ~BackgroundFolderRead() override;

  void SetReader(FolderFilesReader reader) { reader_ = std::move(reader); }
  // Starts reading `path`; the read still running, if any, is no longer wanted.
  void Start(std::u16string path);
  // The running read is no longer wanted; its thread ends whenever the folder answers.
  void Abandon() { wanted_ = 0; }
  bool running() const { return wanted_ != 0; }

 private:
  struct Mailbox;

  void Arrive(quint64 id, std::unique_ptr<RenameFolder> folder);

  FolderFilesReader reader_;
  std::function<void(std::unique_ptr<RenameFolder>)> arrived_;
  std::shared_ptr<Mailbox> mailbox_;
  quint64 nextId_ = 1;
  quint64 wanted_ = 0;  // the read whose result is wanted; 0 for none
};

}  // namespace velorin
