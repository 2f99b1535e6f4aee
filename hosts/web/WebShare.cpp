// Sharing in a browser: the Web Share API with the capture as "share.jpg"
// where the browser can share files, otherwise the picture is downloaded.
#include <emscripten.h>

#include "game/bridges/ShareSDKHelp.h"

namespace quillop {
namespace {
// clang-format off
EM_JS(void, quillop_share, (const char* text, const char* path), {
  QuillopPage.share(UTF8ToString(text), FS.readFile(UTF8ToString(path)));
});
// clang-format on
}  // namespace

void ShareSDKHelp::showShare(const std::string& text, const std::string& imagePath) {
  quillop_share(text.c_str(), imagePath.c_str());
}

}  // namespace quillop
