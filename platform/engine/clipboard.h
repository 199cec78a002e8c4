#pragma once
#include <functional>
#include <optional>
#include <string>

namespace ot {

// The system clipboard, as the window offers it; the headless console has none, so a game
// that asks for it there is told so instead of reading or writing anything. A window reads
// it at once; a browser asks and answers later, so a paste is always answered through a
// callback.
class Clipboard {
 public:
  using Reader = std::function<std::optional<std::string>()>;
  using Writer = std::function<bool(const std::string&)>;
  using Asker = std::function<void()>;
  using Answer = std::function<void(std::optional<std::string>)>;

  void connect(Reader reader, Writer writer) {
    reader_ = std::move(reader);
    writer_ = std::move(writer);
  }
  // For a clipboard that answers a read later, through answerPaste.
  void connectAsking(Asker asker, Writer writer) {
    asker_ = std::move(asker);
    writer_ = std::move(writer);
  }
  bool available() const { return (reader_ || asker_) && writer_; }
  bool copy(const std::string& text) const { return writer_ && writer_(text); }
  // Answers with the clipboard's text, or nothing; a new paste replaces one still waiting.
  void paste(Answer answer) {
    if (reader_) return answer(reader_());
    if (!asker_) return answer(std::nullopt);
    waiting_ = std::move(answer);
    asker_();
  }
  void answerPaste(std::optional<std::string> text) {
    Answer answer = std::move(waiting_);
    waiting_ = nullptr;
    if (answer) answer(std::move(text));
  }

 private:
  Reader reader_;
  Writer writer_;
  Asker asker_;
  Answer waiting_;
};

}  // namespace ot
