#include "render/printer_surface.h"

#include <QFile>
#include <QPrinter>

namespace quaymark {

PrinterSurface::PrinterSurface(QPrinter& printer) : PainterSurface(printer), m_printer(printer) {}

void PrinterSurface::KillDoc() {
    if (!Painting()) return;
    m_printer.abort();
    EndPainting();
    // Qt's PDF printer cannot abort: what it wrote so far is removed.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}

}  // namespace quaymark
