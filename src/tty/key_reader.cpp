#include "tty/key_reader.h"

#include "util/utf8.h"

namespace velmora::tty {
namespace {

constexpr char kEsc = '\x1b';
// Longer than any key a terminal sends: a run past it is noise, and is dropped.
constexpr std::size_t kLongestSequence = 32;

// The bytes of the UTF-8 character a lead byte starts (a stray continuation byte: itself).
std::size_t characterSize(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool isFinalByte(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
bool isParameterByte(unsigned char b) { return b >= 0x20 && b <= 0x3F; }

}  // namespace

KeyReader::KeyReader(std::vector<std::pair<std::string, Key>> keyStrings)
    : keyStrings_(std::move(keyStrings)) {}

std::vector<InputEvent> KeyReader::feed(std::string_view bytes) {
  std::vector<InputEvent> out;
  for (const char b : bytes) byte(b, out);
  return out;
}

std::vector<InputEvent> KeyReader::flush() {
  std::vector<InputEvent> out;
  if (sequence_.size() == 1) {
    finishSequence(out);  // the Escape key
  } else {
    sequence_.clear();  // cut short: no key
  }
  if (!character_.empty()) finishCharacter(out);
  return out;
}

void KeyReader::byte(char b, std::vector<InputEvent>& out) {
  if (!sequence_.empty()) {
    sequenceByte(b, out);
  } else if (b == kEsc) {
    if (!character_.empty()) finishCharacter(out);
    sequence_ = b;
  } else {
    textByte(static_cast<unsigned char>(b), out);
  }
}

void KeyReader::sequenceByte(char b, std::vector<InputEvent>& out) {
  const auto u = static_cast<unsigned char>(b);
  if (sequence_.size() == 1) {
    if (b == kEsc || u >= 0x80) {  // the ESC was a key of its own
      finishSequence(out);
      byte(b, out);
      return;
    }
    sequence_ += b;
    if (b != '[' && b != 'O') finishSequence(out);  // ESC and one character: Alt with it
    return;
  }
  if (sequence_[1] == 'O' || isFinalByte(u)) {
    sequence_ += b;
    finishSequence(out);
  } else if (isParameterByte(u) && sequence_.size() < kLongestSequence) {
    sequence_ += b;
  } else {  // not a sequence a key sends: dropped, and the byte read afresh
    sequence_.clear();
    byte(b, out);
  }
}

void KeyReader::finishSequence(std::vector<InputEvent>& out) {
  const std::string sequence = std::move(sequence_);
  sequence_.clear();
  for (const auto& [sent, key] : keyStrings_) {
    if (sent == sequence) {
      out.push_back(decoder_.feedKey(key).front());
      return;
    }
  }
  for (const char b : sequence) decode(static_cast<unsigned char>(b), out);
  if (sequence.size() == 1) {
    for (InputEvent& event : decoder_.flush()) out.push_back(event);
  }
}

void KeyReader::textByte(unsigned char b, std::vector<InputEvent>& out) {
  if (!character_.empty() && (b & 0xC0) != 0x80) finishCharacter(out);  // cut short
  if (character_.empty() && b < 0x80) {
    for (const auto& [sent, key] : keyStrings_) {
      if (sent.size() == 1 && static_cast<unsigned char>(sent[0]) == b) {
        out.push_back(decoder_.feedKey(key).front());
        return;
      }
    }
    decode(b, out);
    return;
  }
  character_ += static_cast<char>(b);
  if (character_.size() >= characterSize(static_cast<unsigned char>(character_[0]))) {
    finishCharacter(out);
  }
}

void KeyReader::finishCharacter(std::vector<InputEvent>& out) {
  const CodePoint cp = nextCodePoint(character_, 0);
  const bool whole = cp.valid && cp.size == character_.size();
  character_.clear();
  decode(whole ? cp.value : kReplacementCharacter, out);
}

void KeyReader::decode(char32_t ch, std::vector<InputEvent>& out) {
  for (InputEvent& event : decoder_.feed(ch)) out.push_back(event);
}

}  // namespace velmora::tty
