#pragma once

#include <filesystem>
#include <string>

namespace game {

/// Where the game keeps its saves on this machine: $XDG_DATA_HOME/prospector, or
/// ~/.local/share/prospector when XDG_DATA_HOME is unset or not absolute. Empty when
/// neither variable gives a place (the game then runs without saving).
std::filesystem::path SaveFolder();

/// Where earlier versions kept their saves: $XDG_DATA_HOME/Prospector/Prospector (the same
/// base as SaveFolder()).
std::filesystem::path OldSaveFolder();

/// Moves the saves of `old_folder` into `new_folder` when the new one holds no store yet, so
/// a player who updates keeps his progress: every entry of the old folder is moved (renamed,
/// or copied then removed across file systems), and the emptied old folders are removed.
/// Nothing is overwritten: a name already in the new folder stays, and its old copy stays
/// where it was. Returns a line for the log saying what was done, or empty when nothing was.
std::string MoveOldSaves(const std::filesystem::path& old_folder,
                         const std::filesystem::path& new_folder);

}  // namespace game
