#pragma once

#include <QByteArray>
#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

class AtomicFileWriter;

// The object layer of a PDF file: numbered objects written as they are
// finished, streams compressed, and the cross-reference table at the end.
// Without a file (a document that is only measured) nothing is written.
class PdfFileWriter {
  public:
    explicit PdfFileWriter(AtomicFileWriter* file);

    // A number for an object written later; objects may refer to it before.
    int ReserveObject();
    void WriteObject(int number, std::string_view body);
    // A stream object: dictionary holds its entries besides /Length and
    // /Filter.
    void WriteStream(int number, std::string_view dictionary, const QByteArray& data);
    // The cross-reference table and trailer; false when the file failed.
    bool Finish(int catalog, int info);

  private:
    void Write(std::string_view bytes);
    void Flush();

    AtomicFileWriter* m_file;
    std::string m_buffer;
    qint64 m_written = 0;
    std::vector<qint64> m_offsets;  // by object number - 1; -1 while unwritten
};

// A number as PDF writes it, rounded to a tenth.
void AppendPdfNumber(std::string& out, double value);
// A text as a PDF literal string "(...)", its bytes kept.
void AppendPdfString(std::string& out, std::string_view text);

}  // namespace quaymark
