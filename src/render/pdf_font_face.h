#pragma once

#include <QByteArray>
#include <array>
#include <string>
#include <string_view>

#include "reports/surface.h"

namespace quaymark {

// One face of a font (family, bold, italic) as a PDF file embeds it: the
// metrics of the program's 256 code-page characters in ems, unkerned and
// unhinted, so a text measures the same on every page at every size, and the
// font file that goes into the document. The code page is PDF's
// WinAnsiEncoding, so texts are written as they are.
struct PdfFontFace {
    std::string postScriptName;  // LiberationSans-Bold
    std::array<double, 256> advance{};
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double capHeight = 0;
    double underlinePosition = 0;  // below the baseline
    double lineThickness = 0;
    std::array<double, 4> boundingBox{};  // xMin yMin xMax yMax
    bool italic = false;
    QByteArray fontFile;  // a TrueType file of the face's tables

    double LineSpacing() const { return ascent + descent + leading; }
    // The text's width in ems.
    double Width(std::string_view text) const {
        double width = 0;
        for (unsigned char c : text) width += advance[c];
        return width;
    }
};

// The face fontconfig picks for font (its name, bold and italic; size and
// underline play no part); with its font file only when it will be embedded.
PdfFontFace LoadPdfFontFace(const SurfaceFont& font, bool withFontFile);

}  // namespace quaymark
