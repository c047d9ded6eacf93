// Where the text boxes meet the engine's byte strings.
//
// The engine works on bytes, and a cipher text of Slovak letters is often not
// valid UTF-8 (the two bytes of č land in different cells). So the boxes show
// valid UTF-8 as its characters and every other byte as one private-use
// character, U+EF00 + the byte, which turns back into that byte when the box
// is read. Bytes whose character a text box would alter or split the line on
// (control bytes, line and paragraph separators, characters of that
// private-use block themselves) are escaped the same way, so every byte
// string written into a box reads back unchanged.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace grille::ui {

QString TextFromBytes(std::string_view bytes);
std::string BytesFromText(QStringView text);

}  // namespace grille::ui
