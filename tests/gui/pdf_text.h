#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <vector>

// Reading back the PDF files that tests write, with poppler's tools.
namespace quaymark::test {

inline QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("%s failed (poppler-utils installed?)", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF file.
inline QStringList PdfPages(const QString& path) {
    QStringList pages =
        RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The TrueType files embedded in a PDF that this program wrote (each a
// FontFile2 stream with /Length1 and /Length in its dictionary), unpacked.
inline std::vector<QByteArray> EmbeddedFontFiles(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    auto numberAfter = [&pdf](const QByteArray& key, qsizetype from) {
        const qsizetype at = pdf.indexOf(key, from);
        if (at < 0) return qsizetype(-1);
        qsizetype end = at + key.size();
        while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
        return qsizetype(pdf.mid(at + key.size(), end - at - key.size()).toLongLong());
    };
    std::vector<QByteArray> fonts;
    for (qsizetype at = pdf.indexOf("/Length1 "); at >= 0; at = pdf.indexOf("/Length1 ", at + 1)) {
        const qsizetype unpacked = numberAfter("/Length1 ", at);
        const qsizetype packed = numberAfter("/Length ", at);
        const qsizetype data = pdf.indexOf("stream\n", at) + 7;
        if (unpacked <= 0 || packed <= 0 || data < 7) continue;
        // qUncompress wants the unpacked size before the zlib stream.
        QByteArray zipped(4, '\0');
        qToBigEndian(quint32(unpacked), zipped.data());
        zipped += pdf.mid(data, packed);
        fonts.push_back(qUncompress(zipped));
    }
    return fonts;
}

}  // namespace quaymark::test
