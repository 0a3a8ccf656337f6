#pragma once
// The functions the shell rename library VeloDll.so exports, as the context-menu
// extension looks them up (dlsym by these plain names). Both modules are built from these
// definitions by one build, so the records they pass by reference are the same types.
#include <cstdint>
#include <string>

#include "engine/rename_command.h"
#include "renamelist/rename_list.h"

// A native window (an X11 window id) that owns the library's dialogs; 0 for none.
using VeloWindowId = std::uintptr_t;

extern "C" {
// Starts velorin with the words of `arguments` (spaces separate, double quotes group)
// and the selected entries of `files`.
void open_rm(const std::u16string& arguments, const velorin::RenameList& files);
// Shows the Change Text dialog for the selected entries and runs the command made there.
void run_change_text(VeloWindowId owner, const velorin::RenameList& files);
// Runs `command` on the selected entries of `files`.
void run_rename_files(VeloWindowId owner, const velorin::RenameCommand& command, const velorin::RenameList& files);
}

using OpenRmFunction = void (*)(const std::u16string&, const velorin::RenameList&);
using RunChangeTextFunction = void (*)(VeloWindowId, const velorin::RenameList&);
using RunRenameFilesFunction = void (*)(VeloWindowId, const velorin::RenameCommand&, const velorin::RenameList&);
