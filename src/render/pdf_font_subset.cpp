#include "render/pdf_font_subset.h"

#include <hb-subset.h>
#include <hb.h>

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/windows1252.h"

namespace quaymark {

namespace {

template <auto Destroy>
struct HbDeleter {
    template <typename T>
    void operator()(T* object) const {
        Destroy(object);
    }
};
using HbBlob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_destroy>>;
using HbFace = std::unique_ptr<hb_face_t, HbDeleter<hb_face_destroy>>;
using HbSubsetInput = std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_destroy>>;

// The Unicode characters the viewer looks up in the font's cmap for the
// codes used: WinAnsiEncoding is the code page.
QString UnicodeOf(const PdfCharacterSet& used) {
    std::string codes;
    for (std::size_t c = 0; c < used.size(); ++c)
        if (used[c]) codes += static_cast<char>(c);
    return QString::fromUtf8(Windows1252ToUtf8(codes));
}

}  // namespace

QByteArray SubsetTrueTypeFont(const QByteArray& font, const PdfCharacterSet& used) {
    if (font.isEmpty()) return {};
    const HbBlob blob(hb_blob_create(font.constData(), static_cast<unsigned>(font.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const HbFace face(hb_face_create(blob.get(), 0));
    const HbSubsetInput input(hb_subset_input_create_or_fail());
    if (!input) return {};
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (QChar c : UnicodeOf(used)) hb_set_add(unicodes, c.unicode());
    // The page content addresses glyphs through the encoding and /Widths by
    // code; keeping glyph ids leaves both true without renumbering.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
    const HbFace subset(hb_subset_or_fail(face.get(), input.get()));
    if (!subset) return {};
    const HbBlob file(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(file.get(), &length);
    if (data == nullptr || length == 0) return {};
    return QByteArray(data, static_cast<qsizetype>(length));
}

std::string PdfSubsetTag(const PdfCharacterSet& used) {
    // FNV-1a over the set's bits.
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::size_t c = 0; c < used.size(); ++c) {
        hash ^= used[c] ? 1U : 0U;
        hash *= 1099511628211ULL;
    }
    std::string tag;
    for (int k = 0; k < 6; ++k) {
        tag += static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

}  // namespace quaymark
