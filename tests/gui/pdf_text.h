#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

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

}  // namespace quaymark::test
