#pragma once

// Turns rich-text markup into runs. The tags:
//   <color=#RRGGBBAA> or <color=#RRGGBB> ... </color>   (quotes around the value allowed)
//   <b> ... </b>
//   <size=20> (layout units) or <size=150%> ... </size>
//   <sprite=0> or <sprite=0 tint>                         an inline sprite
//   <link=id> or <link="id"> ... </link>                  a clickable stretch
//   <br>                                                 a line break
//   <lt>                                                 a '<' that starts no tag (Escape)
// Tags nest; a closing tag ends the innermost of its kind, and one with nothing open is
// ignored. Anything that is not one of these tags, including a '<' that is never closed
// or a tag with a bad value, stays in the text as written, so a player-visible string
// with a stray '<' still shows. Parsing never throws.
//
//     auto runs = Engine::UI::RichTextParser::Parse("Tap <color=#E5484DFF>here</color>", 17);

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichTextRun.h"

namespace Engine::UI {

class RichTextParser {
public:
    // baseSize is the label's size, for runs outside any size tag and for percentages.
    static std::vector<RichTextRun> Parse(std::string_view markup, float baseSize);
    // The text a reader sees, sprites left out.
    static std::string PlainText(std::string_view markup);
    // Text from outside (a file's name) that must show exactly as written, never as tags.
    static std::string Escape(std::string_view text);
};

}  // namespace Engine::UI
