#pragma once
#include <functional>
#include <optional>
#include <string>

namespace ot {

// The system clipboard, as the window offers it; the headless console has none, so a game
// that asks for it there is told so instead of reading or writing anything.
class Clipboard {
 public:
  using Reader = std::function<std::optional<std::string>()>;
  using Writer = std::function<bool(const std::string&)>;

  void connect(Reader reader, Writer writer) {
    reader_ = std::move(reader);
    writer_ = std::move(writer);
  }
  bool available() const { return reader_ && writer_; }
  bool copy(const std::string& text) const { return writer_ && writer_(text); }
  std::optional<std::string> paste() const { return reader_ ? reader_() : std::nullopt; }

 private:
  Reader reader_;
  Writer writer_;
};

}  // namespace ot
