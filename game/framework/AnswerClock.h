// The clock of a timed answer: it counts whole milliseconds while a question
// is open, up to a limit that ends the question. Levels that ask one thing
// at a time keep one, so a tap is judged only while a question is open and
// each question takes one answer.
#pragma once

namespace quillop {

class AnswerClock {
 public:
  explicit AnswerClock(int mostMs) : mostMs_(mostMs) {}

  // A new question: the clock is back at 0 and waits, closed.
  void restart();
  void open() { open_ = true; }
  void close() { open_ = false; }
  bool isOpen() const { return open_; }

  // One frame of dt seconds, truncated to whole ms in single precision;
  // true once the limit is reached.
  bool tick(float dt);
  // `ms` more; true once the limit is reached.
  bool advance(int ms);

  int ms() const { return ms_; }
  // Puts the clock at `ms`, as if it had run to it.
  void setMs(int ms) { ms_ = ms; }
  int mostMs() const { return mostMs_; }

 private:
  bool reach(int ms);

  int mostMs_;
  int ms_ = 0;
  bool open_ = false;
};

}  // namespace quillop
