/*
 * Reads a font face's metrics in ems for all 256 code-page codes, and optionally rebuilds a
 * TrueType file from its tables for embedding. Metrics are taken at a pixel size of one per font
 * unit, so dividing by units per em gives ems.
 */
#include "render/pdf_font_face.h"

#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "platform/windows1252.h"
#include "render/qt_font.h"

namespace quaymark {

namespace {

// The tables a viewer needs to draw a TrueType font embedded in a PDF.
constexpr std::array<const char*, 13> kEmbeddedTables = {"OS/2", "cmap", "cvt ", "fpgm", "glyf",
                                                         "head", "hhea", "hmtx", "loca", "maxp",
                                                         "name", "post", "prep"};

// Big-endian 32-bit words are summed, the last one zero-padded; the unsigned sum wraps modulo
// 2^32.
std::uint32_t TableChecksum(const QByteArray& table) {
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < table.size() ? std::uint8_t(table[i + k]) : 0);
        sum += word;
    }
    return sum;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int k = bytes - 1; k >= 0; --k) out.append(char((value >> (8 * k)) & 0xFF));
}

// Qt hands out a font's tables, not its file: the file is put together again
// from the tables a PDF viewer reads.
QByteArray TrueTypeFileOf(const QRawFont& raw) {
    struct Table {
        QByteArray tag;
        QByteArray data;
    };
    std::vector<Table> tables;
    for (const char* tag : kEmbeddedTables) {
        QByteArray data = raw.fontTable(tag);
        // A table the font lacks is left out.
        if (!data.isEmpty()) tables.push_back({QByteArray(tag), std::move(data)});
    }
    if (tables.empty()) return {};
    const auto count = std::uint32_t(tables.size());
    std::uint32_t power = 1;
    std::uint32_t log2 = 0;
    // power becomes the largest power of two not above count: 13 tables give 8, with log2 3.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray file;
    AppendBigEndian(file, 0x00010000, 4);
    AppendBigEndian(file, count, 2);
    // searchRange, entrySelector and rangeShift: for 13 tables these are 128, 3 and 208 - 128 =
    // 80.
    AppendBigEndian(file, power * 16, 2);
    AppendBigEndian(file, log2, 2);
    AppendBigEndian(file, count * 16 - power * 16, 2);
    // Table data begins after the 12-byte header and 16 bytes per record, 220 bytes for 13 tables;
    // each offset is rounded up to 4, matching the padding below.
    std::uint32_t offset = 12 + 16 * count;
    for (const Table& table : tables) {
        file.append(table.tag);
        AppendBigEndian(file, TableChecksum(table.data), 4);
        AppendBigEndian(file, offset, 4);
        AppendBigEndian(file, std::uint32_t(table.data.size()), 4);
        offset += (std::uint32_t(table.data.size()) + 3) & ~3U;
    }
    for (const Table& table : tables) {
        file.append(table.data);
        file.append(QByteArray((4 - table.data.size() % 4) % 4, '\0'));
    }
    return file;
}

std::array<double, 4> BoundingBoxOf(const QRawFont& raw, double unitsPerEm) {
    const QByteArray head = raw.fontTable("head");
    // The head table holds xMin, yMin, xMax and yMax as signed 16-bit values from byte 36, so it
    // needs 44 bytes.
    if (head.size() < 44) return {0, -0.25, 1, 1};
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    std::array<double, 4> box{};
    for (int k = 0; k < 4; ++k) box[k] = qFromBigEndian<qint16>(bytes + 36 + 2 * k) / unitsPerEm;
    return box;
}

// A PDF name of letters and digits only: a family's own name may hold
// characters a name would have to escape.
std::string PostScriptNameOf(const QRawFont& raw) {
    auto plain = [](const QString& text) {
        std::string name;
        for (QChar c : text)
            if (c.unicode() < 0x80 && c.isLetterOrNumber()) name += char(c.unicode());
        return name;
    };
    std::string name = plain(raw.familyName());
    const std::string style = plain(raw.styleName());
    // Liberation Sans in Bold gives LiberationSans-Bold; a Regular or empty style adds nothing,
    // and a name with no usable characters gives Font.
    if (!style.empty() && style != "Regular") name += "-" + style;
    return name.empty() ? std::string("Font") : name;
}

}  // namespace

PdfFontFace LoadPdfFontFace(const SurfaceFont& font, bool withFontFile) {
    SurfaceFont face = font;
    // Underline does not change the face, so it is cleared before resolving.
    face.underline = false;
    QRawFont raw = QRawFont::fromFont(ToQFont(face));
    const double unitsPerEm = std::max(1.0, double(raw.unitsPerEm()));
    raw.setPixelSize(unitsPerEm);

    PdfFontFace pdf;
    pdf.postScriptName = PostScriptNameOf(raw);
    pdf.italic = font.italic;
    // With 2048 units per em, an ascent of 1854 is 0.905 em.
    pdf.ascent = raw.ascent() / unitsPerEm;
    pdf.descent = raw.descent() / unitsPerEm;
    pdf.leading = raw.leading() / unitsPerEm;
    pdf.capHeight = raw.capHeight() / unitsPerEm;
    pdf.underlinePosition = raw.underlinePosition() / unitsPerEm;
    pdf.lineThickness = raw.lineThickness() / unitsPerEm;
    pdf.boundingBox = BoundingBoxOf(raw, unitsPerEm);

    // codePage holds every byte from 0 to 255 in order; only when it decodes to exactly 256
    // characters do glyphs line up with codes, otherwise all advances stay 0.
    std::string codePage(256, '\0');
    for (int c = 0; c < 256; ++c) codePage[c] = char(c);
    const QString characters = QString::fromUtf8(Windows1252ToUtf8(codePage));
    if (characters.size() == 256) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(characters);
        const QList<QPointF> advances =
            raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances);
        for (qsizetype c = 0; c < std::min<qsizetype>(256, advances.size()); ++c)
            pdf.advance[c] = advances[c].x() / unitsPerEm;
    }
    if (withFontFile) pdf.fontFile = TrueTypeFileOf(raw);
    return pdf;
}

}  // namespace quaymark
