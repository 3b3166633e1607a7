/*
 * Writes a PDF as numbered objects: numbers are reserved so objects can refer ahead, each object's
 * byte offset is recorded as it is written, and Finish builds the cross-reference table from those
 * offsets. Bytes are counted even without a file, so the offsets stay right.
 */
#include "render/pdf_file_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/atomic_file_writer.h"

namespace quaymark {

namespace {

constexpr std::size_t kFlushBytes = 1 << 16;
// Fast rather than small: page text compresses well at any level, and the
// whole list of a large ship is hundreds of pages.
constexpr int kCompressionLevel = 1;
// qCompress puts the length before the zlib stream.
constexpr qsizetype kQtLengthPrefix = 4;

}  // namespace

PdfFileWriter::PdfFileWriter(AtomicFileWriter* file) : m_file(file) {
    // The comment of high bytes tells transfer programs the file is binary.
    Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// Numbers start at 1 as PDF's do; number n keeps its offset in slot n - 1.
int PdfFileWriter::ReserveObject() {
    m_offsets.push_back(-1);
    return static_cast<int>(m_offsets.size());
}

void PdfFileWriter::WriteObject(int number, std::string_view body) {
    // The file position is the bytes already flushed plus those still buffered.
    m_offsets[number - 1] = m_written + static_cast<qint64>(m_buffer.size());
    Write(std::to_string(number));
    Write(" 0 obj\n");
    Write(body);
    Write("\nendobj\n");
}

void PdfFileWriter::WriteStream(int number, std::string_view dictionary, const QByteArray& data) {
    // qCompress puts its length before a zlib stream, which /FlateDecode reads, so only the part
    // after the length is written.
    const QByteArray packed = qCompress(data, kCompressionLevel);
    const auto body = packed.size() > kQtLengthPrefix
                          ? std::string_view(packed.constData() + kQtLengthPrefix,
                                             std::size_t(packed.size() - kQtLengthPrefix))
                          : std::string_view();
    std::string head = "<<";
    head += dictionary;
    head += " /Length " + std::to_string(body.size()) + " /Filter /FlateDecode>>\nstream\n";
    m_offsets[number - 1] = m_written + static_cast<qint64>(m_buffer.size());
    Write(std::to_string(number));
    Write(" 0 obj\n");
    Write(head);
    Write(body);
    Write("\nendstream\nendobj\n");
}

bool PdfFileWriter::Finish(int catalog, int info) {
    const qint64 xref = m_written + static_cast<qint64>(m_buffer.size());
    // Entry 0 heads the free list, so the count is one more than the objects reserved.
    Write("xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n");
    char entry[32];
    for (qint64 offset : m_offsets) {
        // An object reserved and never written is free.
        if (offset < 0)
            std::snprintf(entry, sizeof entry, "0000000000 65535 f \n");
        else
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n",
                          static_cast<long long>(offset));
        Write(entry);
    }
    Write("trailer\n<</Size " + std::to_string(m_offsets.size() + 1) + " /Root " +
          std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R>>\nstartxref\n" +
          std::to_string(xref) + "\n%%EOF\n");
    Flush();
    // With no file nothing can fail, so the result is true.
    return m_file == nullptr || m_file->Error().empty();
}

void PdfFileWriter::Write(std::string_view bytes) {
    m_buffer.append(bytes);
    if (m_buffer.size() >= kFlushBytes) Flush();
}

void PdfFileWriter::Flush() {
    if (m_file != nullptr) m_file->Write(m_buffer);
    m_written += static_cast<qint64>(m_buffer.size());
    m_buffer.clear();
}

void AppendPdfNumber(std::string& out, double value) {
    // -3.14 gives -31 tenths and prints -3.1; 2.0 prints 2; -0.04 rounds to 0 and prints 0 with no
    // sign.
    long long tenths = std::llround(value * 10);
    if (tenths < 0) {
        out += '-';
        tenths = -tenths;
    }
    out += std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out += '.';
        out += char('0' + tenths % 10);
    }
}

void AppendPdfString(std::string& out, std::string_view text) {
    out += '(';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A line feed becomes \012; bytes 0x80 and up are copied unchanged.
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    out += ')';
}

}  // namespace quaymark
