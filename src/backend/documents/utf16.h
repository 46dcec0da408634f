#pragma once

#include <string>
#include <string_view>

namespace Networking {

/// Converts between the game's UTF-8 and the 16-bit units that JSON escapes count in.
/// A broken sequence or a lone surrogate becomes the replacement character.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace Networking
