// quillop-bake-data CATALOGUE TEXT_DIR OUT_DIR LANG...
// Writes OUT_DIR/<LANG>.lproj/Levels.plist and LocalString.plist for every
// LANG, from the catalogue and TEXT_DIR/<LANG>.txt. Nothing is written
// unless every language reads cleanly.
#include "DataError.h"
#include "DataFiles.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace fs = std::filesystem;
using namespace bake_data;

namespace {

void writeFile(const fs::path& path, const std::string& content)
{
    // An output stream does not create folders, so the missing ones are made first; folders that
    // already exist are no error.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw DataError(path.string() + ": cannot write");
}

} // namespace

int main(int argc, char** argv)
{
    // The program name, three paths and at least one language make five.
    if (argc < 5) {
        std::cerr << "usage: " << argv[0] << " CATALOGUE TEXT_DIR OUT_DIR LANG...\n";
        return 2;
    }
    try {
        const Catalogue catalogue = readCatalogue(readSectionFile(argv[1]));
        const fs::path textDir = argv[2];
        const fs::path outDir = argv[3];
        // Holds each language's two finished documents in memory, Levels first and LocalString
        // second, until the loop over the arguments has ended. A bad text file therefore throws
        // before the first write. A language given twice is read twice but has one entry here, so
        // it is written once.
        std::map<std::string, std::pair<std::string, std::string>> documents;
        for (int i = 4; i < argc; ++i) {
            const std::string language = argv[i];
            const fs::path source = textDir / (language + ".txt");
            // The catalogue is read once and passed to each language's reading, so it has to be
            // loaded before this loop.
            const LanguageTexts texts = readLanguageTexts(readSectionFile(source), catalogue, source.string());
            documents[language] = {toPlistXml(levelsPlist(catalogue, texts)), toPlistXml(localStringPlist(texts))};
        }
        for (const auto& [language, files] : documents) {
            const fs::path folder = outDir / (language + ".lproj");
            writeFile(folder / "Levels.plist", files.first);
            writeFile(folder / "LocalString.plist", files.second);
        }
    } catch (const std::exception& error) {
        std::cerr << "quillop-bake-data: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
