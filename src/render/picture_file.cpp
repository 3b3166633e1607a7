/*
 * Encodes the picture in memory before touching the file, so an encoding failure returns its
 * message with nothing written; the bytes then go through AtomicFileWriter, and Commit's text is
 * returned.
 */
#include "render/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <string_view>

#include "platform/atomic_file_writer.h"

namespace quaymark {

std::string SavePictureFile(const QImage& picture, const std::filesystem::path& path,
                            const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        return "Cannot write " + path.string() + ": the picture cannot be encoded as " + format;
    AtomicFileWriter file(path);
    file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return file.Commit();
}

}  // namespace quaymark
