// Telling the player that progress cannot be saved, and why (a full disk, no
// permission to write), so they can free space and keep playing: one box,
// shown once until saving works again, that follows the player from screen
// to screen until they close it.
#pragma once

namespace engine {
class SettingsStore;
}

namespace quillop {

// Shows the box when the store's newest values did not reach the disk.
void noticeSaving(const engine::SettingsStore& store);

}  // namespace quillop
