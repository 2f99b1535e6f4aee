/*
 * Wraps UTF-8 text greedily in one pass. The text is decoded to code points and cut into
 * paragraphs at each newline; a paragraph is cut into pieces, which a LineFiller packs onto the
 * current line until one no longer fits. One filler serves the whole text, so its line must be
 * finished at each paragraph's end or it would run on into the next.
 */
#include "engine/render/TextWrap.h"

#include <string_view>

#include "engine/base/Utf8.h"
#include "engine/render/LineBreaks.h"

namespace engine {
namespace {

// Pieces a line may break between: a word, a run of spaces, or one Chinese
// or Japanese character with the punctuation it holds on to.
std::vector<std::u32string> breakablePieces(const std::vector<char32_t>& line) {
  // "to  be" gives "to", a run of two spaces and "be". No piece is empty or mixes spaces with
  // other characters, which is why isSpaces may look at the first character alone.
  std::vector<std::u32string> pieces;
  for (char32_t cp : line) {
    const bool startsPiece = pieces.empty() || (isBreakSpace(cp) != isBreakSpace(pieces.back().back())) ||
                             (!isBreakSpace(cp) && mayBreakBetween(pieces.back().back(), cp));
    if (startsPiece) {
      pieces.emplace_back(1, cp);
    } else {
      pieces.back() += cp;
    }
  }
  return pieces;
}

std::string utf8(const std::u32string& s) { return encodeUtf8({s.begin(), s.end()}); }

bool isSpaces(const std::u32string& piece) { return isBreakSpace(piece.front()); }

class LineFiller {
 public:
  LineFiller(float maxWidth, const MeasureText& measure, WrappedText& out)
      : maxWidth_(maxWidth), measure_(measure), out_(out) {}

  void add(const std::u32string& piece) {
    if (isSpaces(piece)) {
      // Spaces wait until the next word is known to fit, so they vanish at a break, at a
      // paragraph's end and at a line's start.
      if (!line_.empty()) pendingSpaces_ += piece;
      return;
    }
    if (fits(line_ + pendingSpaces_ + piece)) {
      line_ += pendingSpaces_ + piece;
      pendingSpaces_.clear();
      return;
    }
    if (!line_.empty()) finishLine();
    if (fits(piece)) {
      line_ = piece;
      return;
    }
    // A word wider than the line: as many characters as fit on each line.
    out_.splitsAWord = true;
    // A character wider than the limit still gets a line, because an empty line takes it
    // unmeasured. The last part stays open for the next piece.
    for (char32_t cp : piece) {
      if (!line_.empty() && !fits(line_ + cp)) finishLine();
      line_ += cp;
    }
  }

  void finishLine() {
    out_.lines.push_back(utf8(line_));
    line_.clear();
    pendingSpaces_.clear();
  }

 private:
  bool fits(const std::u32string& s) const { return maxWidth_ <= 0 || measure_(utf8(s)) <= maxWidth_; }

  float maxWidth_;
  const MeasureText& measure_;
  WrappedText& out_;
  std::u32string line_;
  std::u32string pendingSpaces_;
};

}  // namespace

WrappedText wrapText(std::string_view text, float maxWidth, const MeasureText& measure) {
  WrappedText wrapped;
  const std::vector<char32_t> all = decodeUtf8(text);
  LineFiller filler(maxWidth, measure, wrapped);
  std::vector<char32_t> paragraph;
  const auto flushParagraph = [&] {
    for (const auto& piece : breakablePieces(paragraph)) filler.add(piece);
    filler.finishLine();
    paragraph.clear();
  };
  for (char32_t cp : all) {
    if (cp == U'\n') {
      flushParagraph();
    } else if (cp != U'\r') {
      paragraph.push_back(cp);
    }
  }
  // The text after the last newline counts as a paragraph even when empty: "a\n" gives two lines,
  // and empty text gives one.
  flushParagraph();
  return wrapped;
}

}  // namespace engine
