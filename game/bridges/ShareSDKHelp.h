// Sharing a text and a screen capture. Inside the host this opens its share
// sheet; on the desktop the capture is copied into the pictures folder.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace quillop {

class ShareSDKHelp : public engine::Ref {
 public:
  static engine::RefPtr<ShareSDKHelp> create() { return engine::makeRef<ShareSDKHelp>(); }
  void showShare(const std::string& text, const std::string& imagePath);
};

// Where the desktop keeps pictures: XDG_PICTURES_DIR from the user's
// user-dirs.dirs, else ~/Pictures.
std::string desktopPicturesFolder();

// Copies the image into `folder` under a time-stamped name; returns the new
// path, or "" when the copy failed.
std::string copyShareImage(const std::string& imagePath, const std::string& folder);

}  // namespace quillop
