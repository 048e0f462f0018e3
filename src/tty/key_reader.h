// The keys typed at a terminal in its own raw mode, decoded from the bytes read, without a
// terminal library: UTF-8 text, control keys, and escape sequences. A whole sequence that is
// one of the terminal's own key strings (from its terminfo description) is that key; any other
// goes to the InputDecoder, which knows the sequences terminals send (ESC [ A, ESC O A, ESC [ 3~
// and the rest), so both ways of reading a key give the same events.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tty/input.h"

namespace velmora::tty {

class KeyReader {
 public:
  explicit KeyReader(std::vector<std::pair<std::string, Key>> keyStrings = {});

  // The events completed by `bytes`, whatever the reads' sizes; a sequence or a character cut
  // by the end of a read waits for the rest.
  std::vector<InputEvent> feed(std::string_view bytes);
  // Whether a sequence or a character is waiting for more bytes.
  bool pending() const { return !sequence_.empty() || !character_.empty(); }
  // No more bytes came for now: a lone ESC is the Escape key, an unfinished sequence is read as
  // it stands, and an unfinished character is U+FFFD.
  std::vector<InputEvent> flush();

 private:
  void byte(char b, std::vector<InputEvent>& out);
  void sequenceByte(char b, std::vector<InputEvent>& out);
  void finishSequence(std::vector<InputEvent>& out);
  void textByte(unsigned char b, std::vector<InputEvent>& out);
  void finishCharacter(std::vector<InputEvent>& out);
  void decode(char32_t ch, std::vector<InputEvent>& out);

  std::vector<std::pair<std::string, Key>> keyStrings_;
  std::string sequence_;   // an escape sequence being read, from its ESC
  std::string character_;  // a UTF-8 character being read
  InputDecoder decoder_;
};

}  // namespace velmora::tty
