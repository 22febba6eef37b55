// Feeds arbitrary terminal bytes to the byte decoder and the key decoder in a UTF-8 locale.
// Every byte must end in a character or be dropped alone (so ASCII keys are never lost), and
// every character must decode to a few key presses, consuming what it reads.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

#include "screens/console/key_decoder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::size_t Utf8Length(char32_t ch) { return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4; }

// The characters decoded so far, handed out without waiting.
class Queue : public gw::InputSource {
 public:
  explicit Queue(const std::vector<char32_t>& chars) {
    for (char32_t ch : chars) inputs_.push_back(gw::TerminalInput::Character(ch));
  }
  std::optional<gw::TerminalInput> Immediate() override {
    if (inputs_.empty()) return std::nullopt;
    const gw::TerminalInput next = inputs_.front();
    inputs_.pop_front();
    return next;
  }
  void PutBack(const gw::TerminalInput& input) override { inputs_.push_front(input); }
  bool Empty() const { return inputs_.empty(); }

 private:
  std::deque<gw::TerminalInput> inputs_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Check(std::setlocale(LC_ALL, "C.UTF-8") != nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gw::ByteDecoder bytes;
  std::vector<char32_t> chars;
  std::size_t ascii = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] < 0x80) ++ascii;
    bytes.Push(data[i], chars);
  }
  bytes.Abandon();
  std::size_t used = 0, asciiOut = 0;
  for (char32_t ch : chars) {
    Check(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF));
    used += Utf8Length(ch);
    if (ch < 0x80) ++asciiOut;
  }
  Check(used + static_cast<std::size_t>(bytes.TakeDropped()) == size);
  Check(asciiOut == ascii);
  Queue queue(chars);
  for (std::optional<gw::TerminalInput> input = queue.Immediate(); input; input = queue.Immediate()) {
    const gw::DecodedInput decoded = gw::DecodeKey(*input, queue);
    // A character may come as its nearest text (3/4 for the fraction), never as a flood.
    Check(decoded.keys.size() <= 64);
    Check(!decoded.refused || decoded.keys.empty());
  }
  Check(queue.Empty());
  return 0;
}
