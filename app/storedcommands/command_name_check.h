#pragma once
// The check of a command's name shared by "Store Current Command" and "Change Command
// Name": a name must hold a character, and replacing a command of the same name (any
// case) must be confirmed.
#include <QString>

class QWidget;

namespace velorin {

class MCommandStoreInterface;

enum class NameCheck { Accepted, Empty, Declined };

// `name` is already trimmed. Shows 5043 for an empty name and asks 5042 when `checker`
// holds the name; Accepted only when the name is not empty and not taken, or the user
// chose to replace.
NameCheck CheckCommandName(QWidget* parent, const QString& name, const MCommandStoreInterface& checker);

}  // namespace velorin
