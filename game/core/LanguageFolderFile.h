// A file each language may have its own version of (a spoken word, say): the
// language folder's copy when it has one, else the file at the asset root.
#pragma once

#include <string>

namespace quillop {

std::string languageFolderFile(const std::string& file);

}  // namespace quillop
