#pragma once

#include <QByteArray>
#include <bitset>
#include <string>

namespace quaymark {

// The code-page characters (PDF's WinAnsiEncoding) a document printed in one
// face.
using PdfCharacterSet = std::bitset<256>;

// The TrueType file cut to the glyphs of the characters used. Glyph ids are
// kept, so the document's encoding and widths hold for the subset as for the
// whole font; empty when HarfBuzz cannot cut this font.
QByteArray SubsetTrueTypeFont(const QByteArray& font, const PdfCharacterSet& used);

// The six capitals before a subset's name ("ABCDEF+"), which tell readers the
// font is not whole; taken from the characters, so a document written twice
// comes out the same.
std::string PdfSubsetTag(const PdfCharacterSet& used);

}  // namespace quaymark
